// A fresh folder of the test's own under the system's temporary folder,
// removed with everything in it when the object goes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

class TempFolder {
public:
  // The folder's name starts with |prefix|; it is unique in the machine.
  // Throws std::runtime_error when it cannot be made.
  explicit TempFolder(const std::string& prefix = "layoria-test");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return fPath; }
  std::string String() const { return fPath.string(); }
  std::filesystem::path operator/(const std::string& relative) const { return fPath / relative; }

  // Writes |bytes| to a file below the folder, making folders as needed.
  // Throws std::runtime_error when the file cannot be written.
  std::filesystem::path Write(const std::string& relative, const std::string& bytes) const;
  // The whole file ("" when it cannot be read).
  static std::string Read(const std::filesystem::path& file);
  // The names in the folder itself (not below), sorted.
  std::vector<std::string> Names() const;

private:
  std::filesystem::path fPath;
};

}  // namespace testsupport
