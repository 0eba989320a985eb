/*
 * Makes a uniquely named directory that lasts as long as its object, with helpers to fill, read
 * and list it. Making the folder and writing throw on failure, while reading and cleaning up do
 * not report theirs.
 */
#include "tests/support/TempFolder.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

namespace fs = std::filesystem;

TempFolder::TempFolder(const std::string& prefix) {
  // mkdtemp replaces the six X's in place, so they must end the pattern and the buffer must be
  // writable.
  std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder " + pattern);
  fPath = pattern;
}

TempFolder::~TempFolder() {
  // Each entry regains its permissions before increment() descends into it, so a locked subfolder
  // can be opened.
  std::error_code walking, ignored;
  // Tests may take permissions away; give them back so that removal works.
  for (auto it = fs::recursive_directory_iterator(fPath, walking); it != fs::recursive_directory_iterator();
       it.increment(walking))
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(fPath, ignored);
}

fs::path TempFolder::Write(const std::string& relative, const std::string& bytes) const {
  const fs::path file = fPath / relative;
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + file.string());
  return file;
}

std::string TempFolder::Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  // An empty file sets failbit on |bytes| here, but str() still gives "".
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> TempFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fPath)) names.push_back(entry.path().filename().string());
  // Directory iteration has no specified order.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace testsupport
