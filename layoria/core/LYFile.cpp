/*
 * Holds one path as UTF-8 text and answers questions about it. The constructors here and Append
 * pass text through Normalize, so the name and folder methods can look for the last '/' without
 * handling doubled or trailing ones. The disk queries use the error_code forms of std::filesystem
 * and report failure through their return value.
 */
#include "host/core/LYFile.h"

#include <stdlib.h>
#include <unistd.h>

#include <system_error>
#include <vector>

LYFile::LYFile(const WideString& path) : fPath(Normalize(path.GetUTF8String())) {}
LYFile::LYFile(const std::string& utf8Path) : fPath(Normalize(utf8Path)) {}
LYFile::LYFile(const char* utf8Path) : fPath(Normalize(utf8Path ? utf8Path : "")) {}
LYFile::LYFile(const std::filesystem::path& path) : fPath(Normalize(path.string())) {}

// Works on the text alone: "a//b/" gives "a/b" and "//" gives "/", while "." and ".." stay as they
// are.
std::string LYFile::Normalize(std::string path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out.push_back(c);
  }
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

std::filesystem::path LYFile::GetFileSystemPath() const { return std::filesystem::path(fPath); }

WideString LYFile::GetName() const {
  const std::size_t slash = fPath.rfind('/');
  return WideString(slash == std::string::npos ? fPath : fPath.substr(slash + 1));
}

WideString LYFile::GetBaseName() const {
  WideString name = GetName();
  const int32 dot = name.FindLast(U'.');
  // A dot at index 0 does not count: ".profile" is all base name, while "a.tar.gz" splits into
  // "a.tar" and "gz".
  if (dot > 0) name.SetCharCount(dot);
  return name;
}

WideString LYFile::GetExtension() const {
  const WideString name = GetName();
  const int32 dot = name.FindLast(U'.');
  return dot > 0 ? name.Substring(dot + 1) : WideString();
}

// "/usr/lib" gives "/usr" and "/usr" gives "/"; a bare name and the root give a default LYFile.
LYFile LYFile::GetFolder() const {
  const std::size_t slash = fPath.rfind('/');
  if (slash == std::string::npos || fPath == "/") return LYFile();
  if (slash == 0) return LYFile("/");
  return LYFile(fPath.substr(0, slash));
}

LYFile& LYFile::Append(const WideString& child) {
  std::string name = Normalize(child.GetUTF8String());
  std::size_t start = 0;
  while (start < name.size() && name[start] == '/') ++start;
  // Without its leading slashes an absolute child still lands below this path: "/a" with "/b/c"
  // becomes "/a/b/c".
  name.erase(0, start);
  if (name.empty()) return *this;
  if (fPath.empty())
    fPath = name;
  else if (fPath == "/")
    fPath += name;
  else
    fPath += "/" + name;
  fPath = Normalize(fPath);
  return *this;
}

bool LYFile::Exists() const {
  if (fPath.empty()) return false;
  std::error_code ec;
  return std::filesystem::exists(GetFileSystemPath(), ec);
}

bool LYFile::IsDirectory() const {
  if (fPath.empty()) return false;
  std::error_code ec;
  return std::filesystem::is_directory(GetFileSystemPath(), ec);
}

bool LYFile::IsRegularFile() const {
  if (fPath.empty()) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(GetFileSystemPath(), ec);
}

int64 LYFile::GetFileSize() const {
  if (fPath.empty()) return -1;
  std::error_code ec;
  const auto size = std::filesystem::file_size(GetFileSystemPath(), ec);
  return ec ? -1 : static_cast<int64>(size);
}

LYTime LYFile::GetModificationTime() const {
  if (fPath.empty()) return LYTime();
  std::error_code ec;
  const auto t = std::filesystem::last_write_time(GetFileSystemPath(), ec);
  if (ec) return LYTime();
  return LYTime::FromSystemClock(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(t)));
}

// Creates a real file and removes it again, so the answer comes from the file system and not from
// permission bits.
bool LYFile::CanCreateFiles() const {
  if (!IsDirectory()) return false;
  std::string pattern = fPath + (fPath == "/" ? "" : "/") + ".layoria-probe-XXXXXX";
  // mkstemp writes the chosen name over the X's, so it needs a writable buffer that ends in a
  // null.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(name.data());
  return true;
}
