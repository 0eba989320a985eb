/*
 * Finds and prepares the folder for the application's state and does the file work in it. At
 * startup order, Resolve picks a path, Ensure makes it exist, and a StateFolder object then turns
 * names into paths with PathOf. The file functions are static and take full paths, so they share
 * no state with the object. Failures come back as false or an empty string, with a message in
 * |error| when the caller passed one.
 */
#include "layoria/core/StateFolder.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "layoria/core/AtomicWrite.h"

namespace layoria {

std::string StateFolder::Resolve(const std::string& sessionArgument) {
  // An explicit folder wins over the environment and is used as given, relative or not.
  if (!sessionArgument.empty()) return sessionArgument;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // A relative value is ignored and HOME is tried next. "/data/cfg" gives "/data/cfg/layoria".
  if (xdg && xdg[0] == '/') return (std::filesystem::path(xdg) / "layoria").string();
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return (std::filesystem::path(home) / ".config" / "layoria").string();
  return {};
}

bool StateFolder::Ensure(const std::string& folder, std::string* error) {
  // Empty is what Resolve returns when it finds nothing, so its result can be passed straight in.
  if (folder.empty()) {
    if (error) *error = "no state folder: give --session DIR or set HOME";
    return false;
  }
  std::error_code ec;
  // A folder that already exists is not an error here.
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

// |bytes| must not be null. It is assigned only after the whole file has been read, so a failed
// call leaves it unchanged.
bool StateFolder::ReadFile(const std::string& path, std::string* bytes, std::string* error, bool* missing,
                           std::uintmax_t maxBytes) {
  if (missing) *missing = false;
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) {
    if (missing) *missing = true;
    if (error) *error = path + ": no such file";
    return false;
  }
  // A device or FIFO could hang or never end; a folder has no bytes.
  if (!std::filesystem::is_regular_file(status)) {
    if (error) *error = path + ": not a regular file";
    return false;
  }
  const std::string tooLarge = path + ": too large: more than " + std::to_string(maxBytes) + " bytes";
  const auto size = std::filesystem::file_size(path, ec);
  // If the size cannot be told, reading goes on and the loop below enforces the limit. A file of
  // exactly |maxBytes| is accepted.
  if (!ec && size > maxBytes) {
    if (error) *error = tooLarge;
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot open: " + std::strerror(errno);
    return false;
  }
  // Read in pieces: the file may grow past the limit meanwhile.
  std::string contents;
  char piece[64 * 1024];
  while (in) {
    in.read(piece, sizeof piece);
    // The last piece is usually short, so only gcount() bytes count: 100000 bytes arrive as 65536
    // and then 34464, and that second read ends the loop.
    contents.append(piece, static_cast<std::size_t>(in.gcount()));
    if (contents.size() > maxBytes) {
      if (error) *error = tooLarge;
      return false;
    }
  }
  // Only bad() means a read error; reaching the end normally sets the fail bit too.
  if (in.bad()) {
    if (error) *error = path + ": cannot read";
    return false;
  }
  *bytes = std::move(contents);
  return true;
}

std::string StateFolder::SetAside(const std::string& path, std::string* error) {
  for (int n = 0; n < 1000; ++n) {
    // Tries NAME.bad for n = 0, then NAME.bad.1 up to NAME.bad.999, and then gives up.
    std::string aside = path + ".bad" + (n ? "." + std::to_string(n) : std::string());
    // Without replacing: a name another process took meanwhile is skipped.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    if (errno == EEXIST) continue;
    if (errno == EINVAL || errno == ENOSYS) {  // a file system without RENAME_NOREPLACE
      std::error_code ec;
      // A plain rename replaces an existing target, so a taken name has to be skipped by looking
      // first.
      if (std::filesystem::exists(aside, ec)) continue;
      if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
    }
    if (error) *error = path + ": cannot be set aside: " + std::strerror(errno);
    return {};
  }
  if (error) *error = path + ": cannot be set aside: too many earlier files set aside";
  return {};
}

// Joining with an absolute |name| would discard the folder, so names are to be relative.
std::string StateFolder::PathOf(const std::string& name) const { return (std::filesystem::path(fPath) / name).string(); }

}  // namespace layoria
