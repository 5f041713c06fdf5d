#pragma once
// The choice of the inspection file and of the LOG folder, kept free of the window toolkit:
// the selection texts, what storing a choice does with them, the LOG name, and the folder and
// file lists that the two selection dialogs show. Paths are byte strings as the file system
// gives them; the separator is "/", and a folder text ends in "/" once a choice is stored.
#include <string>
#include <string_view>
#include <vector>

namespace zovjak {

inline constexpr char kScheidingsteken = '/';
// The masks of the inspection-file list, matched regardless of case.
inline constexpr std::string_view kZovJakPatroon = "*.JAK;*.JKW;*.ZOV;*.INS";
// The LOG-folder dialog lists every file.
inline constexpr std::string_view kAlleBestanden = "*";

// The part of s before its first "."; the empty text when s begins with "." and the whole of s
// when it holds no ".".
std::string NaamZonderExtensie(std::string_view s);

// The last three characters of the name without its leading and trailing blanks, upper case.
std::string ExtensionOf(std::string_view name);

// The selection texts, kept until the program ends.
struct Selection {
    std::string gcZovJak1Drive;
    std::string gcZovJak1Dir;
    std::string gcZovJak1File;
    std::string gcZovJak2Drive;
    std::string gcZovJak2Dir;
    std::string gcLogBestand;

    // The start-up texts: both drives at the root, both folders at the user's home folder,
    // no file and no LOG name yet.
    static Selection Defaults(std::string_view root, std::string_view home);

    std::string InspectionPath() const { return gcZovJak1Dir + gcZovJak1File; }  // fDirZovJak1
    std::string LogPath() const { return gcZovJak2Dir + gcLogBestand; }          // fDirZovJak2
};

// What the lists of a dialog hold when a choice is stored.
struct ListState {
    std::string drive;   // the drive list's drive
    std::string folder;  // the folder list's path, with or without a separator at its end
    std::string file;    // the file list's selected name; empty when none is selected
};

// Stores the choice of an inspection file: drive, folder and name, and moves the LOG folder to
// the file's folder. Only a name longer than three characters sets gcExtensie and the LOG name;
// a shorter or empty name leaves both as they were.
void BewaarSelectie(Selection& s, std::string& gcExtensie, const ListState& lists);

// Stores the choice of a LOG folder; the LOG name and the inspection file stay as they are.
void BewaarLogMap(Selection& s, const ListState& lists);

// The folder text with one separator at its end ("/" stays "/").
std::string WithSeparator(std::string_view folder);
// The folder text as the folder list reports it: no separator at its end, except the root.
std::string WithoutSeparator(std::string_view folder);
// The folders from the root down to the folder itself: "/a/b" gives "/", "/a", "/a/b".
std::vector<std::string> FolderChain(std::string_view folder);

// Whether a name matches one of the ";"-separated masks ("*" any run, "?" one character),
// regardless of case.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// The names of the subfolders of a folder, and of its files that match the pattern, sorted
// regardless of case. Hidden entries (a name beginning with ".") are left out. A folder that
// cannot be read gives an empty list.
std::vector<std::string> ListSubfolders(const std::string& folder);
std::vector<std::string> ListFiles(const std::string& folder, std::string_view pattern);

}  // namespace zovjak
