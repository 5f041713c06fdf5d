#include "windows/logic/file_choice.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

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

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    auto upperLess = [](char x, char y) {
        return static_cast<unsigned char>(Upper(x)) < static_cast<unsigned char>(Upper(y));
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), upperLess)) {
        return true;
    }
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), upperLess)) {
        return false;
    }
    return a < b;
}

// The visible entries of a folder that pass the test, sorted; empty when it cannot be read.
template <typename Keep>
std::vector<std::string> ListEntries(const std::string& folder, Keep keep) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        std::error_code typeError;
        if (keep(*it, name, typeError) && !typeError) names.push_back(std::move(name));
    }
    if (ec) return {};
    std::sort(names.begin(), names.end(), LessIgnoringCase);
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
    return ListEntries(folder, [](const std::filesystem::directory_entry& entry, const std::string&,
                                  std::error_code& ec) { return entry.is_directory(ec); });
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view pattern) {
    return ListEntries(folder, [pattern](const std::filesystem::directory_entry& entry,
                                         const std::string& name, std::error_code& ec) {
        return MatchesPattern(name, pattern) && entry.is_regular_file(ec);
    });
}

}  // namespace zovjak
