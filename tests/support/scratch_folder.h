#pragma once
// A folder of its own under the temporary folder, for one test: made with mkdtemp, so two
// suites that run at once never share one, and removed with everything in it when the object
// goes, also when a failed assertion ended the test early.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace zovjak::test {

class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& prefix = "zovjak") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    // The path of a name in the folder, as text.
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

}  // namespace zovjak::test
