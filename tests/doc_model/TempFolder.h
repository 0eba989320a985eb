// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace doc_model_test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return fPath; }
  std::filesystem::path operator/(const std::string& name) const { return fPath / name; }

  // Writes text to a file below the folder, making folders as needed.
  std::filesystem::path Write(const std::string& relative, const std::string& text) const;
  static std::string Read(const std::filesystem::path& file);
  // File names in the folder (not below), sorted.
  std::vector<std::string> Names() const;

 private:
  std::filesystem::path fPath;
};

}  // namespace doc_model_test
