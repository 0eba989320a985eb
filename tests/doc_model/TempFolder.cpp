/*
 * Gives a test a directory of its own under the system's temporary folder and removes it when the
 * object goes out of scope. The constructor makes it, Write and Names work below it, and Read
 * takes any path. Copying is disabled, so one object owns each folder.
 */
#include "tests/doc_model/TempFolder.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace doc_model_test {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "doc_model-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so the buffer must be writable and holds the
  // real name only after the call.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  fPath = pattern;
}

TempFolder::~TempFolder() {
  // Errors go into ec because a destructor must not throw, even if the folder is already gone.
  std::error_code ec;
  // Tests may take permissions away; give them back so that removal works.
  for (auto it = std::filesystem::recursive_directory_iterator(fPath, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(fPath, ec);
}

std::filesystem::path TempFolder::Write(const std::string& relative, const std::string& text) const {
  std::filesystem::path file = fPath / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file.string());
  return file;
}

std::string TempFolder::Read(const std::filesystem::path& file) {
  // A file that cannot be opened reads as empty text, without an error.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> TempFolder::Names() const {
  std::vector<std::string> names;
  // Directory iteration has no fixed order, hence the sort below.
  for (const auto& entry : std::filesystem::directory_iterator(fPath)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace doc_model_test
