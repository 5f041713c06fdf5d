#pragma once
// The descriptors this process holds open, read from /proc/self/fd: tests count them to see
// that a file is closed once, and not lost or closed twice.
#include <dirent.h>

#include <cstdlib>
#include <set>

namespace zovjak::test {

// The numbers of the open descriptors, without the one that lists them.
inline std::set<int> OpenDescriptors() {
    std::set<int> numbers;
    DIR* folder = opendir("/proc/self/fd");
    if (folder == nullptr) return numbers;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] != '.') numbers.insert(std::atoi(entry->d_name));
    }
    numbers.erase(dirfd(folder));
    closedir(folder);
    return numbers;
}

// The number that is in `after` and not in `before`; -1 when there is none: the descriptor of
// a file opened in between.
inline int NewDescriptor(const std::set<int>& before, const std::set<int>& after) {
    for (int number : after) {
        if (!before.contains(number)) return number;
    }
    return -1;
}

}  // namespace zovjak::test
