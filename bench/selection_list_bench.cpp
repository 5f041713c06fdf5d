#include "selection_list_bench.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QScrollBar>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <system_error>
#include <vector>

#include "bench_common.h"
#include "windows/logic/file_choice.h"
#include "windows/selection_lists.h"

extern char** environ;

namespace zovjak::bench {

namespace {

constexpr int kRepetitions = 5;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Makes the folder once, through a ".part" folder, so an interrupted run leaves no half folder
// under the real name; an existing folder is reused. makeEntry makes entry i (1-based) in the
// given folder.
bool EnsureFolder(const std::filesystem::path& folder, int entries,
                  const std::function<bool(const std::filesystem::path&, int)>& makeEntry) {
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return true;
    std::filesystem::path part = folder;
    part += ".part";
    std::filesystem::remove_all(part, ec);
    if (!std::filesystem::create_directories(part, ec)) {
        std::cerr << part.string() << ": de map kan niet worden gemaakt\n";
        return false;
    }
    for (int i = 1; i <= entries; ++i) {
        if (!makeEntry(part, i)) {
            std::cerr << part.string() << ": de map kan niet worden gevuld\n";
            return false;
        }
    }
    std::filesystem::rename(part, folder, ec);
    return !ec;
}

std::string Numbered(const char* prefix, int i, const char* suffix) {
    char name[64];
    std::snprintf(name, sizeof(name), "%s%06d%s", prefix, i, suffix);
    return name;
}

bool MakeEmptyFile(const std::filesystem::path& folder, int i) {
    const std::string path = (folder / Numbered("inspectie_", i, ".JAK")).string();
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    return fd >= 0 && close(fd) == 0;
}

bool MakeSubfolder(const std::filesystem::path& folder, int i) {
    std::error_code ec;
    return std::filesystem::create_directory(folder / Numbered("map_", i, ""), ec);
}

// The wall time of `ls -1 folder >/dev/null` in a child process; negative when it fails.
double TimeLs(const std::string& folder) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const char* args[] = {"ls", "-1", folder.c_str(), nullptr};
    const auto start = Clock::now();
    pid_t pid = 0;
    const int failed =
        posix_spawnp(&pid, "ls", &actions, nullptr, const_cast<char* const*>(args), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (failed != 0 || waitpid(pid, &status, 0) != pid) return -1;
    const double seconds = SecondsSince(start);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

// Lets the list do what the event loop does once the call that pointed it has returned: the
// posted layout and update requests, then a paint of the whole window.
void LayOutAndPaint(QListWidget& list) {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    list.repaint();
}

struct Row {
    const char* list;
    double ls = 0;
    double appear = 0;
    double leave = 0;
};

// Points the shown list at the full folder and at the empty one, kRepetitions times, and
// checks each time that the list was laid out for what it holds before the clock stopped: its
// scroll bar then covers the names, or nothing but a few rows.
bool MeasureList(QListWidget& list, const std::function<void(const std::string&)>& pointAt,
                 const std::string& full, const std::string& empty, int names, Row& row) {
    list.resize(240, 220);
    list.show();
    LayOutAndPaint(list);
    std::vector<double> ls, appear, leave;
    for (int i = 0; i < kRepetitions; ++i) {
        ls.push_back(TimeLs(full));
        if (ls.back() < 0) {
            std::cerr << "ls -1 " << full << " is mislukt\n";
            return false;
        }

        auto start = Clock::now();
        pointAt(full);
        LayOutAndPaint(list);
        appear.push_back(SecondsSince(start));
        if (list.count() < names || list.verticalScrollBar()->maximum() < names / 2) {
            std::cerr << row.list << ": " << list.count() << " entries, scroll range "
                      << list.verticalScrollBar()->maximum() << " for " << names << " names\n";
            return false;
        }

        start = Clock::now();
        pointAt(empty);
        LayOutAndPaint(list);
        leave.push_back(SecondsSince(start));
        if (list.verticalScrollBar()->maximum() > list.count()) {
            std::cerr << row.list << ": the scroll range still covers the names it left\n";
            return false;
        }
    }
    list.hide();
    row.ls = Median(ls);
    row.appear = Median(appear);
    row.leave = Median(leave);
    return true;
}

}  // namespace

bool SelectionListBench(const std::string& dataFolder, int names) {
    const std::filesystem::path base = std::filesystem::absolute(dataFolder) / "lists";
    const std::string files = (base / ("files_" + std::to_string(names))).string();
    const std::string folders = (base / ("folders_" + std::to_string(names))).string();
    const std::string empty = (base / "empty").string();
    if (!EnsureFolder(files, names, MakeEmptyFile) ||
        !EnsureFolder(folders, names, MakeSubfolder) || !EnsureFolder(empty, 0, MakeSubfolder)) {
        return false;
    }

    Row fileRow{"file list"};
    FileList fileList(kZovJakPatroon);
    if (!MeasureList(
            fileList, [&](const std::string& folder) { fileList.SetFolder(folder); }, files, empty,
            names, fileRow)) {
        return false;
    }
    Row folderRow{"folder list"};
    FolderList folderList;
    if (!MeasureList(
            folderList, [&](const std::string& folder) { folderList.SetPath(folder); }, folders,
            empty, names, folderRow)) {
        return false;
    }

    std::printf(
        "Selection lists: %d names (files \"inspectie_000001.JAK\", folders "
        "\"map_000001\"), median of %d runs\n\n",
        names, kRepetitions);
    std::printf("%-12s %10s %10s %10s %10s %10s\n", "list", "ls -1 s", "appear s", "leave s",
                "appear/ls", "leave/ls");
    for (const Row& row : {fileRow, folderRow}) {
        std::printf("%-12s %10.3f %10.3f %10.3f %10.1f %10.1f\n", row.list, row.ls, row.appear,
                    row.leave, row.appear / row.ls, row.leave / row.ls);
    }
    std::fflush(stdout);
    return true;
}

}  // namespace zovjak::bench
