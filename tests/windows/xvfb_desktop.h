#pragma once
// A desktop of its own for a window test: an X server (Xvfb) on a free display with a window
// manager (openbox) that has taken over its screen. There a shown window reaches the screen only
// once the manager has placed it, as on a user's desktop. The screen is read straight from the
// X server's framebuffer, apart from any client's connection.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zovjak::testing {

class XvfbDesktop {
  public:
    // Starts both and returns when the window manager runs; Problem() says what failed.
    XvfbDesktop();
    // Stops both. Should the test process die first, both get SIGTERM from the kernel.
    ~XvfbDesktop();
    XvfbDesktop(const XvfbDesktop&) = delete;
    XvfbDesktop& operator=(const XvfbDesktop&) = delete;

    const std::string& Problem() const { return problem_; }
    const std::string& Display() const { return display_; }  // ":N"

    // The colours (0xRRGGBB) of the rectangle at (x, y) as the X server holds them now, row by
    // row; empty when the rectangle is not wholly on the screen.
    std::vector<uint32_t> Pixels(int x, int y, int width, int height) const;

  private:
    void StartServer(const std::string& framebufferDir);
    void StartWindowManager();
    void OpenFramebuffer(const std::string& framebufferDir);

    std::string problem_;
    std::string display_;
    pid_t server_ = -1;
    pid_t windowManager_ = -1;
    // Kept open while the window manager runs: it writes its output there.
    int windowManagerOutput_ = -1;
    int framebuffer_ = -1;

    // Where the pixels lie in the framebuffer file, from its header.
    struct Layout {
        uint32_t width = 0;
        uint32_t height = 0;
        uint64_t dataOffset = 0;
        uint32_t bytesPerLine = 0;
        bool leastSignificantFirst = true;
        uint32_t masks[3] = {};  // red, green, blue
    } layout_;
};

}  // namespace zovjak::testing
