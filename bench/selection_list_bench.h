#pragma once
// The folder and file lists of the selection dialogs on large folders: how long a folder of
// many names takes to appear in a list, and to leave it again, against `ls -1` on the same
// folder.
#include <string>

namespace zovjak::bench {

// Creates (once, under dataFolder) a folder with the given number of matching inspection files
// and one with as many subfolders, and prints a table: per list the median time of `ls -1`, of
// pointing the list at the folder until it is laid out and painted, and of pointing it at an
// empty folder again, with the ratios to `ls -1`. Needs a QApplication. False when a folder
// cannot be made or a list did not show what it should.
bool SelectionListBench(const std::string& dataFolder, int names);

}  // namespace zovjak::bench
