/*
 * Tests the file-choice logic through expected results. It checks cutting a name at its first dot,
 * deriving the upper-case extension and the log name when a selection is stored, and joining the
 * folders and names into the inspection and log paths. It also checks matching names against masks
 * regardless of case, splitting a folder into its chain and adding or dropping the separator. The
 * listing tests each build a fresh folder of files, subfolders and links in SetUp and remove it in
 * TearDown.
 */
#include "windows/logic/file_choice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace zovjak {
namespace {

// Everything from the first dot on goes, so "Riool.2010.ZOV" keeps only "Riool", a leading dot
// leaves nothing and a name without a dot stays whole.
TEST(NaamZonderExtensie, CutsAtTheFirstDot) {
    struct Case {
        const char* name;
        const char* expected;
    };
    for (const Case& c : {Case{"Wijk12.JAK", "Wijk12"}, Case{"Riool.2010.ZOV", "Riool"},
                          Case{".INS", ""}, Case{"ZONDERPUNT", "ZONDERPUNT"}, Case{"", ""}}) {
        // Streaming the name marks which case failed.
        EXPECT_EQ(NaamZonderExtensie(c.name), c.expected) << c.name;
    }
}

// The log name is the part before the first dot, an underscore, the last extension in upper case
// and ".LOG": "Riool.2010.ZOV" gives "Riool_ZOV.LOG". Trailing spaces are expected to be dropped
// first.
TEST(BewaarSelectie, DerivesExtensionAndLogName) {
    struct Case {
        const char* file;
        const char* extension;
        const char* log;
    };
    for (const Case& c :
         {Case{"Wijk12.JAK", "JAK", "Wijk12_JAK.LOG"}, Case{"meting.jkw", "JKW", "meting_JKW.LOG"},
          Case{"Riool.2010.ZOV", "ZOV", "Riool_ZOV.LOG"}, Case{".INS", "INS", "_INS.LOG"},
          Case{"Wijk12.JAK  ", "JAK", "Wijk12_JAK.LOG"}}) {
        // A fresh selection per case keeps one case's log name out of the next.
        Selection s = Selection::Defaults("/", "/home/user");
        std::string extension;
        BewaarSelectie(s, extension, {"/", "/data", c.file});
        EXPECT_EQ(extension, c.extension) << c.file;
        EXPECT_EQ(s.gcLogBestand, c.log) << c.file;
    }
}

TEST(BewaarSelectie, FillsBothReadOutsAndMovesTheLogFolder) {
    Selection s = Selection::Defaults("/", "/home/user");
    std::string extension;
    BewaarLogMap(s, {"/", "/logs", ""});
    EXPECT_EQ(s.LogPath(), "/logs/");  // no file chosen yet: the folder alone

    BewaarSelectie(s, extension, {"/", "/data", "Wijk12.JAK"});
    EXPECT_EQ(s.InspectionPath(), "/data/Wijk12.JAK");
    EXPECT_EQ(s.LogPath(), "/data/Wijk12_JAK.LOG");
    EXPECT_EQ(s.gcZovJak2Drive, "/");

    // Moving the log folder alone, with or without a trailing separator, keeps the log name and
    // leaves the inspection path and extension as they were.
    BewaarLogMap(s, {"/mnt/usb", "/mnt/usb/logs/", ""});
    EXPECT_EQ(s.LogPath(), "/mnt/usb/logs/Wijk12_JAK.LOG");
    EXPECT_EQ(s.InspectionPath(), "/data/Wijk12.JAK");
    EXPECT_EQ(extension, "JAK");

    // A root folder already ends in the separator.
    BewaarSelectie(s, extension, {"/", "/", "meting.jkw"});
    EXPECT_EQ(s.InspectionPath(), "/meting.jkw");
    EXPECT_EQ(s.LogPath(), "/meting_JKW.LOG");
    EXPECT_EQ(s.gcZovJak2Drive, "/");
    EXPECT_EQ(extension, "JKW");
}

// An empty name or one as short as "a.j" changes only the folder; extension and log name stay
// those of the last full choice.
TEST(BewaarSelectie, NoFileOrShortNameKeepsExtensionAndLogName) {
    Selection s = Selection::Defaults("/", "/home/user");
    std::string extension;
    BewaarSelectie(s, extension, {"/", "/data", "Wijk12.JAK"});
    for (const char* file : {"", "a.j"}) {
        BewaarSelectie(s, extension, {"/", "/other", file});
        // The inspection path still joins folder and name, even an empty one, giving "/other/".
        EXPECT_EQ(s.InspectionPath(), std::string("/other/") + file);
        EXPECT_EQ(s.LogPath(), "/other/Wijk12_JAK.LOG");
        EXPECT_EQ(extension, "JAK");
    }
}

// The pattern accepts JAK, JKW, ZOV and INS in any case, only as the very last extension; '?'
// stands for exactly one character.
TEST(MatchesPattern, AnyMaskRegardlessOfCase) {
    struct Case {
        const char* name;
        bool expected;
    };
    for (const Case& c :
         {Case{"Wijk12.JAK", true}, Case{"meting.jkw", true}, Case{"a.ZoV", true},
          Case{".INS", true}, Case{"a.b.ins", true}, Case{"a.txt", false}, Case{"aJAK", false},
          Case{"a.JAK.bak", false}, Case{"a.JAKK", false}, Case{"", false}}) {
        EXPECT_EQ(MatchesPattern(c.name, kZovJakPatroon), c.expected) << c.name;
    }
    EXPECT_TRUE(MatchesPattern("zonderpunt", kAlleBestanden));
    EXPECT_TRUE(MatchesPattern("ab.c", "a?.C"));
    EXPECT_FALSE(MatchesPattern("abc.c", "a?.C"));
}

// Each ancestor comes without a trailing separator, from the root down; only the root keeps its
// "/".
TEST(FolderChain, FromTheRootDown) {
    EXPECT_EQ(FolderChain("/"), std::vector<std::string>{"/"});
    EXPECT_EQ(FolderChain("/home/user/"), (std::vector<std::string>{"/", "/home", "/home/user"}));
    EXPECT_EQ(WithoutSeparator("/data//"), "/data");
    EXPECT_EQ(WithoutSeparator("/"), "/");
    EXPECT_EQ(WithSeparator("/data"), "/data/");
    EXPECT_EQ(WithSeparator("/"), "/");
}

// The folder mixes matching and non-matching files, a subfolder whose name matches the pattern and
// hidden entries of both kinds.
class FolderListing : public ::testing::Test {
  protected:
    void SetUp() override {
        // One folder per test and process: ctest runs the tests side by side.
        dir_ = std::filesystem::temp_directory_path() /
               ("zovjak-listing-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clearing first removes whatever an earlier crashed run with the same process id and test
        // name left.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "sub.JAK");
        std::filesystem::create_directories(dir_ / "Beta");
        std::filesystem::create_directories(dir_ / "alpha");
        std::filesystem::create_directories(dir_ / ".verborgen");
        for (const char* name : {"b.jkw", "A.JAK", "c.txt", ".x.JAK", "Riool.ZOV"}) {
            std::ofstream(dir_ / name) << "*ALGE";
        }
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

// Hidden entries and folders are left out of the file list, and the order ignores case: "A.JAK",
// "b.jkw", "Riool.ZOV".
TEST_F(FolderListing, ListsMatchingFilesAndSubfolders) {
    EXPECT_EQ(ListFiles(dir_.string(), kZovJakPatroon),
              (std::vector<std::string>{"A.JAK", "b.jkw", "Riool.ZOV"}));
    EXPECT_EQ(ListFiles(dir_.string(), kAlleBestanden),
              (std::vector<std::string>{"A.JAK", "b.jkw", "c.txt", "Riool.ZOV"}));
    EXPECT_EQ(ListSubfolders(dir_.string()),
              (std::vector<std::string>{"alpha", "Beta", "sub.JAK"}));
}

// Among names equal apart from case, upper case comes first, as the bytes order them.
TEST_F(FolderListing, NamesThatDifferOnlyInCaseFollowTheirBytes) {
    // Four files of one key and three folders of another: a sort that left the names of one
    // key in the order the folder gives them would seldom give the order of their bytes.
    for (const char* name : {"a.jak", "a.JAK", "A.jak"}) std::ofstream(dir_ / name) << "*ALGE";
    for (const char* name : {"beta", "BETA"}) std::filesystem::create_directory(dir_ / name);
    EXPECT_EQ(ListFiles(dir_.string(), kZovJakPatroon),
              (std::vector<std::string>{"A.JAK", "A.jak", "a.JAK", "a.jak", "b.jkw", "Riool.ZOV"}));
    EXPECT_EQ(ListSubfolders(dir_.string()),
              (std::vector<std::string>{"alpha", "BETA", "Beta", "beta", "sub.JAK"}));
}

TEST_F(FolderListing, LinksCountAsWhatTheyPointTo) {
    // A link to a folder is a folder and a link to a file a file; a link that points nowhere,
    // or only at links in a loop, is neither. All their names match the pattern.
    std::filesystem::create_directory_symlink("alpha", dir_ / "naar-map.JAK");
    std::filesystem::create_symlink("A.JAK", dir_ / "naar-bestand.JAK");
    std::filesystem::create_symlink("bestaat-niet", dir_ / "los.JAK");
    std::filesystem::create_symlink("lus2.JAK", dir_ / "lus1.JAK");
    std::filesystem::create_symlink("lus1.JAK", dir_ / "lus2.JAK");
    // The dangling link and the two looping links appear in neither list.
    EXPECT_EQ(ListFiles(dir_.string(), kZovJakPatroon),
              (std::vector<std::string>{"A.JAK", "b.jkw", "naar-bestand.JAK", "Riool.ZOV"}));
    EXPECT_EQ(ListSubfolders(dir_.string()),
              (std::vector<std::string>{"alpha", "Beta", "naar-map.JAK", "sub.JAK"}));
}

// A missing folder and a path that names a plain file both give empty lists instead of an error.
TEST_F(FolderListing, UnreadableFolderGivesEmptyLists) {
    for (const std::filesystem::path& p : {dir_ / "bestaat-niet", dir_ / "c.txt"}) {
        EXPECT_TRUE(ListFiles(p.string(), kZovJakPatroon).empty());
        EXPECT_TRUE(ListSubfolders(p.string()).empty());
    }
}

}  // namespace
}  // namespace zovjak
