// A fresh folder under the system's temporary folder, removed at the end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace coretest {

// Makes a uniquely named folder on construction and deletes it with all its contents on
// destruction. Copying is forbidden, since two owners would delete the same folder.
class TemporaryFolder {
public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "layoria-services-XXXXXX").string();
    // mkdtemp fills in the X characters in place; if it fails, fPath stays empty and the
    // destructor removes nothing.
    if (::mkdtemp(pattern.data())) fPath = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ec;
    if (!fPath.empty()) std::filesystem::remove_all(fPath, ec);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return fPath; }
  std::string PathOf(const std::string& name) const { return (std::filesystem::path(fPath) / name).string(); }

private:
  std::string fPath;
};

}  // namespace coretest
