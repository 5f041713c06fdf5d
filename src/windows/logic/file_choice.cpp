#include "windows/logic/file_choice.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "core/text.h"

namespace zovjak {

namespace {

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// One mask against the whole name; "*" matches any run of characters, "?" one character.
bool MatchesMask(std::string_view name, std::string_view mask) {
    size_t n = 0;
    size_t m = 0;
    size_t starMask = std::string_view::npos;
    size_t starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || Upper(mask[m]) == Upper(name[n]))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (starMask != std::string_view::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}

// Sorts regardless of case; names that differ only in case keep the order of their bytes. Each
// name is folded to upper case once, not at every comparison: a folder may hold many thousands.
void SortIgnoringCase(std::vector<std::string>& names) {
    struct Keyed {
        std::string key;
        std::string name;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(names.size());
    for (std::string& name : names) {
        std::string key = name;
        for (char& c : key) c = Upper(c);
        keyed.push_back(Keyed{std::move(key), std::move(name)});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        const int byKey = a.key.compare(b.key);
        return byKey != 0 ? byKey < 0 : a.name < b.name;
    });
    for (size_t i = 0; i < names.size(); ++i) names[i] = std::move(keyed[i].name);
}

// The type of a folder entry, links followed: S_IFMT bits, or 0 when it cannot be told (a
// dangling link). The folder reports the type of most entries itself; only links and entries
// of file systems that do not report it cost a stat.
mode_t EntryType(DIR* dir, const dirent& entry) {
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return DTTOIF(entry.d_type);
    struct stat status {};
    if (fstatat(dirfd(dir), entry.d_name, &status, 0) != 0) return 0;
    return status.st_mode & S_IFMT;
}

// Closes a folder that opendir opened.
struct CloseFolder {
    void operator()(DIR* dir) const { closedir(dir); }
};

// The visible entries of a folder of the given type whose names pass the test, sorted; empty
// when the folder cannot be read. The folder is closed on every way out, also when memory runs
// out while the names are kept or sorted.
template <typename Keep>
std::vector<std::string> ListEntries(const std::string& folder, mode_t type, Keep keep) {
    const std::unique_ptr<DIR, CloseFolder> dir(opendir(folder.c_str()));
    if (dir == nullptr) return {};
    std::vector<std::string> names;
    bool failed = false;
    while (true) {
        errno = 0;
        const dirent* entry = readdir(dir.get());
        if (entry == nullptr) {
            failed = errno != 0;
            break;
        }
        const std::string_view name = entry->d_name;
        if (name.empty() || name[0] == '.' || !keep(name)) continue;
        if (EntryType(dir.get(), *entry) == type) names.emplace_back(name);
    }
    if (failed) return {};
    SortIgnoringCase(names);
    return names;
}

}  // namespace

std::string NaamZonderExtensie(std::string_view s) { return std::string(s.substr(0, s.find('.'))); }

std::string ExtensionOf(std::string_view name) {
    std::string_view trimmed = Trim(name);
    std::string ext(trimmed.substr(trimmed.size() - std::min<size_t>(3, trimmed.size())));
    for (char& c : ext) c = Upper(c);
    return ext;
}

Selection Selection::Defaults(std::string_view root, std::string_view home) {
    Selection s;
    s.gcZovJak1Drive = root;
    s.gcZovJak1Dir = home;
    s.gcZovJak2Drive = root;
    s.gcZovJak2Dir = home;
    return s;
}

void BewaarSelectie(Selection& s, std::string& gcExtensie, const ListState& lists) {
    s.gcZovJak1Drive = lists.drive;
    s.gcZovJak1File = lists.file;
    s.gcZovJak1Dir = WithSeparator(lists.folder);
    s.gcZovJak2Drive = s.gcZovJak1Drive;
    s.gcZovJak2Dir = s.gcZovJak1Dir;
    if (s.gcZovJak1File.size() > 3) {
        gcExtensie = ExtensionOf(s.gcZovJak1File);
        s.gcLogBestand = Concat(NaamZonderExtensie(s.gcZovJak1File), "_", gcExtensie, ".LOG");
    }
}

void BewaarLogMap(Selection& s, const ListState& lists) {
    s.gcZovJak2Drive = lists.drive;
    s.gcZovJak2Dir = WithSeparator(lists.folder);
}

std::string WithSeparator(std::string_view folder) {
    std::string out(folder);
    if (out.empty() || out.back() != kScheidingsteken) out += kScheidingsteken;
    return out;
}

std::string WithoutSeparator(std::string_view folder) {
    while (folder.size() > 1 && folder.back() == kScheidingsteken) folder.remove_suffix(1);
    return std::string(folder);
}

std::vector<std::string> FolderChain(std::string_view folder) {
    std::vector<std::string> chain;
    const std::string path = WithoutSeparator(folder);
    if (path.empty() || path[0] != kScheidingsteken) return {path};
    chain.emplace_back(1, kScheidingsteken);
    for (size_t pos = 1; pos < path.size();) {
        size_t next = path.find(kScheidingsteken, pos);
        if (next == std::string::npos) next = path.size();
        if (next > pos) chain.push_back(path.substr(0, next));
        pos = next + 1;
    }
    return chain;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    while (true) {
        const size_t end = pattern.find(';');
        if (MatchesMask(name, pattern.substr(0, end))) return true;
        if (end == std::string_view::npos) return false;
        pattern.remove_prefix(end + 1);
    }
}

std::vector<std::string> ListSubfolders(const std::string& folder) {
    return ListEntries(folder, S_IFDIR, [](std::string_view) { return true; });
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view pattern) {
    return ListEntries(folder, S_IFREG,
                       [pattern](std::string_view name) { return MatchesPattern(name, pattern); });
}

}  // namespace zovjak
