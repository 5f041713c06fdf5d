#pragma once
// Where the windows appear: every window of the program is centred on its screen.
class QWidget;

namespace zovjak {

// Moves a top-level window to the middle of the available area of its screen.
void CentreOnScreen(QWidget* window);

}  // namespace zovjak
