/*
 * Centres a window's frame in the usable area of its screen.
 */
#include "windows/window_placement.h"

#include <QScreen>
#include <QWidget>

namespace zovjak {

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    // A window without a screen stays where it is.
    if (screen == nullptr) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    // move places the frame's top-left corner, which is why the frame rectangle is centred.
    window->move(frame.topLeft());
}

}  // namespace zovjak
