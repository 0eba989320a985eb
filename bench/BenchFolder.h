// Temporary folders for the documents a benchmark writes, removed when the
// program ends: the objects that use them are made once and kept to the end.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace bench {

class BenchFolders {
public:
  ~BenchFolders() {
    for (const std::filesystem::path& folder : fFolders) {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  }
  static BenchFolders& All() {
    static BenchFolders folders;
    return folders;
  }
  std::filesystem::path Make(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) std::abort();
    fFolders.emplace_back(pattern);
    return fFolders.back();
  }

private:
  BenchFolders() = default;
  std::vector<std::filesystem::path> fFolders;
};

// A new empty folder under the temporary folder, gone when the program ends.
inline std::filesystem::path MakeBenchFolder(const std::string& prefix) { return BenchFolders::All().Make(prefix); }

}  // namespace bench
