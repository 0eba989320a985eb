#include "layoria/core/StateFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "layoria/core/AtomicWrite.h"

namespace layoria {

std::string StateFolder::Resolve(const std::string& sessionArgument) {
  if (!sessionArgument.empty()) return sessionArgument;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') return (std::filesystem::path(xdg) / "layoria").string();
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return (std::filesystem::path(home) / ".config" / "layoria").string();
  return {};
}

bool StateFolder::Ensure(const std::string& folder, std::string* error) {
  if (folder.empty()) {
    if (error) *error = "no state folder: give --session DIR or set HOME";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    if (error) *error = folder + ": cannot make the state folder: " + ec.message();
    return false;
  }
  if (!std::filesystem::is_directory(folder, ec)) {
    if (error) *error = folder + ": the state folder is not a folder";
    return false;
  }
  return true;
}

bool StateFolder::WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
  return AtomicWrite::WriteFile(path, bytes, error);
}

bool StateFolder::ReadFile(const std::string& path, std::string* bytes, std::string* error, bool* missing) {
  if (missing) *missing = false;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    if (missing) *missing = true;
    if (error) *error = path + ": no such file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot open: " + std::strerror(errno);
    return false;
  }
  std::ostringstream contents;
  contents << in.rdbuf();
  if (in.bad()) {
    if (error) *error = path + ": cannot read";
    return false;
  }
  *bytes = contents.str();
  return true;
}

std::string StateFolder::PathOf(const std::string& name) const { return (std::filesystem::path(fPath) / name).string(); }

}  // namespace layoria
