// Memory that runs out while a folder is listed for a selection dialog, at every allocation the
// listing makes: the folder is closed whichever allocation fails. This test program replaces
// the global allocation functions to make the k-th allocation fail.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "support/failing_new.h"
#include "support/open_descriptors.h"
#include "support/scratch_folder.h"
#include "windows/logic/file_choice.h"

namespace zovjak::test {
namespace {

TEST(FolderListingAllocationFailureTest, FolderIsClosedWhicheverAllocationFails) {
    // Names too long to be kept inside a string, and enough of them that the list grows a few
    // times while the folder is read.
    const ScratchFolder scratch("zovjak-listing-oom");
    for (int i = 0; i < 40; ++i) {
        const std::string name = "inspectie in de wijk " + std::to_string(i);
        std::ofstream(scratch / (name + ".JAK")) << "*ALGE";
        std::filesystem::create_directory(scratch / name);
    }
    const std::string folder = scratch.path().string();
    struct Case {
        const char* list;
        std::function<std::vector<std::string>()> make;
    } cases[] = {
        {"files", [&] { return ListFiles(folder, kZovJakPatroon); }},
        {"subfolders", [&] { return ListSubfolders(folder); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const std::set<int> before = OpenDescriptors();
        int failed = 0;
        for (uint64_t k = 1;; ++k) {
            bool threw = false;
            size_t listed = 0;
            FailAllocationAt(k);
            try {
                listed = c.make().size();
            } catch (const std::bad_alloc&) {
                threw = true;
            }
            FailAllocationAt(0);
            ASSERT_EQ(OpenDescriptors(), before) << "after allocation " << k << " failed";
            if (!threw) {
                EXPECT_EQ(listed, 40u);
                break;
            }
            ++failed;
        }
        // Each name and each growth of the list is an allocation while the folder is open.
        EXPECT_GT(failed, 40);
    }
}

}  // namespace
}  // namespace zovjak::test
