#include "windows/xvfb_desktop.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

extern char** environ;

namespace zovjak::testing {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How long each of the two may take to come up, on a machine busy with other tests.
constexpr auto kStartLimit = 10s;
constexpr const char* kScreen = "1024x768x24";
// What openbox's start-up command prints once openbox manages the screen.
constexpr const char* kWindowManagerReady = "zovjak-openbox-ready";

// Starts argv[0], looked up on PATH, with DISPLAY set to `display` (left out when empty). Its
// standard output goes to `output`, its standard input and error to /dev/null. The kernel sends
// it SIGTERM when the thread that started it ends: this process's main thread, which forks
// before any other thread exists.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& display, int output) {
    // Everything the child needs is made before fork: after it, the child only calls what is
    // safe there.
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::string_view(*entry).starts_with("DISPLAY=")) continue;
        environment.emplace_back(*entry);
    }
    if (!display.empty()) environment.push_back("DISPLAY=" + display);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null < 0) return -1;
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(127);  // the parent ended before the line above
        dup2(null, STDIN_FILENO);
        dup2(output, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvpe(args[0], args.data(), envp.data());
        _exit(127);
    }
    close(null);
    return child;
}

// Reads from fd onto text until done(text) holds (true), or the stream ends or the start limit
// is reached (false).
bool ReadUntil(int fd, std::string& text, const std::function<bool(const std::string&)>& done) {
    const auto deadline = Clock::now() + kStartLimit;
    while (!done(text)) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms) return false;
        pollfd wait{fd, POLLIN, 0};
        const int ready = poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        char buffer[256];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

// Asks the process to end, and kills it when it does not within a few seconds; SIGTERM lets
// Xvfb remove its lock file and socket.
void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + 5s;
    while (Clock::now() < deadline) {
        if (waitpid(pid, nullptr, WNOHANG) != 0) return;
        std::this_thread::sleep_for(10ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

uint32_t BigEndian(const unsigned char* bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 |
           uint32_t{bytes[3]};
}

uint32_t Channel(uint32_t pixel, uint32_t mask) { return (pixel & mask) >> std::countr_zero(mask); }

}  // namespace

XvfbDesktop::XvfbDesktop() {
    std::error_code ignored;
    std::string framebufferDir =
        (std::filesystem::temp_directory_path(ignored) / "zovjak-xvfb-XXXXXX").string();
    if (mkdtemp(framebufferDir.data()) == nullptr) {
        problem_ = "no temporary folder for the framebuffer";
        return;
    }
    StartServer(framebufferDir);
    if (problem_.empty()) OpenFramebuffer(framebufferDir);
    // The open framebuffer stays readable; nothing is left behind should the test die.
    std::filesystem::remove_all(framebufferDir, ignored);
    if (problem_.empty()) StartWindowManager();
}

XvfbDesktop::~XvfbDesktop() {
    Stop(windowManager_);
    Stop(server_);
    if (windowManagerOutput_ >= 0) close(windowManagerOutput_);
    if (framebuffer_ >= 0) close(framebuffer_);
}

// Xvfb picks a free display itself (-displayfd) and writes its number once it takes
// connections, so tests running side by side never share one.
void XvfbDesktop::StartServer(const std::string& framebufferDir) {
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) {
        problem_ = "no pipe for Xvfb";
        return;
    }
    server_ = Spawn(
        {"Xvfb", "-displayfd", "1", "-screen", "0", kScreen, "-fbdir", framebufferDir, "-noreset"},
        "", channel[1]);
    close(channel[1]);
    std::string number;
    const bool read = ReadUntil(channel[0], number, [](const std::string& text) {
        return text.find('\n') != std::string::npos;
    });
    close(channel[0]);
    number = number.substr(0, number.find_first_not_of("0123456789"));
    if (server_ < 0 || !read || number.empty()) {
        problem_ = "Xvfb did not start (is the package xvfb installed?)";
        return;
    }
    display_ = ":" + number;
}

// openbox runs its start-up command once it has taken over the screen: from then on it places
// every window that is shown. The command inherits openbox's standard output, this pipe.
void XvfbDesktop::StartWindowManager() {
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) {
        problem_ = "no pipe for openbox";
        return;
    }
    windowManager_ =
        Spawn({"openbox", "--sm-disable", "--startup", std::string("echo ") + kWindowManagerReady},
              display_, channel[1]);
    close(channel[1]);
    windowManagerOutput_ = channel[0];
    std::string output;
    if (windowManager_ < 0 || !ReadUntil(windowManagerOutput_, output, [](const std::string& text) {
            return text.find(kWindowManagerReady) != std::string::npos;
        })) {
        problem_ = "openbox did not take over " + display_ + " (is the package openbox installed?)";
    }
}

// Xvfb keeps its screen in a file in the dump format of X windows: a header of 32-bit
// big-endian fields, a colour map, then the pixels line by line.
void XvfbDesktop::OpenFramebuffer(const std::string& framebufferDir) {
    framebuffer_ = open((framebufferDir + "/Xvfb_screen0").c_str(), O_RDONLY | O_CLOEXEC);
    unsigned char header[100];
    if (framebuffer_ < 0 || pread(framebuffer_, header, sizeof header, 0) != sizeof header) {
        problem_ = "Xvfb wrote no framebuffer file";
        return;
    }
    auto field = [&](int index) { return BigEndian(header + 4 * index); };
    layout_.width = field(4);
    layout_.height = field(5);
    layout_.leastSignificantFirst = field(7) == 0;
    layout_.bytesPerLine = field(12);
    layout_.masks[0] = field(14);
    layout_.masks[1] = field(15);
    layout_.masks[2] = field(16);
    constexpr uint32_t kColourEntrySize = 12;
    layout_.dataOffset = uint64_t{field(0)} + uint64_t{field(19)} * kColourEntrySize;
    const bool eightBitChannels = std::popcount(layout_.masks[0]) == 8 &&
                                  std::popcount(layout_.masks[1]) == 8 &&
                                  std::popcount(layout_.masks[2]) == 8;
    if (field(1) != 7 || field(2) != 2 || field(11) != 32 || !eightBitChannels) {
        problem_ = "the framebuffer holds no 32-bit true-colour pixels";
    }
}

std::vector<uint32_t> XvfbDesktop::Pixels(int x, int y, int width, int height) const {
    if (framebuffer_ < 0 || x < 0 || y < 0 || width <= 0 || height <= 0 ||
        uint32_t(x + width) > layout_.width || uint32_t(y + height) > layout_.height) {
        return {};
    }
    std::vector<uint32_t> pixels;
    std::vector<unsigned char> line(size_t(width) * 4);
    for (int row = y; row < y + height; ++row) {
        const uint64_t at = layout_.dataOffset + uint64_t(row) * layout_.bytesPerLine + x * 4ull;
        if (pread(framebuffer_, line.data(), line.size(), off_t(at)) != ssize_t(line.size())) {
            return {};
        }
        for (size_t i = 0; i < line.size(); i += 4) {
            const unsigned char* b = &line[i];
            const uint32_t pixel = layout_.leastSignificantFirst
                                       ? uint32_t{b[0]} | uint32_t{b[1]} << 8 |
                                             uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24
                                       : BigEndian(b);
            pixels.push_back(Channel(pixel, layout_.masks[0]) << 16 |
                             Channel(pixel, layout_.masks[1]) << 8 |
                             Channel(pixel, layout_.masks[2]));
        }
    }
    return pixels;
}

}  // namespace zovjak::testing
