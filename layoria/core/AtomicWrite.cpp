#include "layoria/core/AtomicWrite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <utility>

namespace layoria {

namespace {
constexpr const char* kTemporaryMarker = ".saving-";

// When this run began: a temporary file older than that is no write of ours.
const timespec kRunStart = [] {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now;
}();

bool OlderThanRun(const struct stat& info) {
  return info.st_mtim.tv_sec < kRunStart.tv_sec ||
         (info.st_mtim.tv_sec == kRunStart.tv_sec && info.st_mtim.tv_nsec < kRunStart.tv_nsec);
}

// The temporary file: closed, and removed unless it was renamed.
class TemporaryFile {
public:
  explicit TemporaryFile(std::string path) : fPath(std::move(path)) {}
  ~TemporaryFile() {
    if (fFd >= 0) ::close(fFd);
    if (fCreated && !fCommitted) ::unlink(fPath.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  std::string fPath;
  int fFd = -1;
  bool fCreated = false;
  bool fCommitted = false;
};
}  // namespace

bool AtomicWrite::IsTemporaryName(const std::string& fileName) {
  // ".NAME.saving-XXXXXX", as mkostemp fills it in
  const std::size_t marker = fileName.rfind(kTemporaryMarker);
  return fileName.size() > 1 && fileName[0] == '.' && marker != std::string::npos && marker > 0 &&
         fileName.size() == marker + std::strlen(kTemporaryMarker) + 6;
}

int AtomicWrite::RemoveStaleTemporaries(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  int removed = 0;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), ec), end; !ec && it != end;
       it.increment(ec)) {
    if (!IsTemporaryName(it->path().filename().string())) continue;
    const std::string path = it->path().string();
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    // A writer that is still filling its file holds the lock.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && OlderThanRun(info) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::unlink(path.c_str()) == 0)
      ++removed;
    ::close(fd);
  }
  return removed;
}

bool AtomicWrite::WriteFile(const std::string& path, const std::string& bytes, std::string* error) {
  return WriteFile(path, bytes, Options{}, error);
}

bool AtomicWrite::WriteFile(const std::string& path, const std::string& bytes, const Options& options,
                            std::string* error) {
  auto fail = [&](const std::string& what, int errorNumber) {
    if (error) *error = path + ": " + what + (errorNumber ? std::string(": ") + std::strerror(errorNumber) : "");
    return false;
  };
  namespace fs = std::filesystem;
  fs::path requested(path);
  if (requested.filename().empty()) return fail("cannot write: no file name", 0);
  // Replace the file a symbolic link points to, not the link itself.
  std::error_code ec;
  fs::path target = requested;
  if (fs::is_symlink(requested, ec)) {
    fs::path resolved = fs::weakly_canonical(requested, ec);
    if (!ec) target = resolved;
  }
  fs::path folder = target.parent_path();
  std::string temporaryName = "." + target.filename().string() + kTemporaryMarker + "XXXXXX";

  struct stat existing {};
  bool targetExists = ::stat(target.c_str(), &existing) == 0;
  if (targetExists && S_ISDIR(existing.st_mode)) return fail("cannot write: it is a folder", 0);

  // What killed writers left goes first, so that a write killed in its turn
  // leaves no more than its own temporary file.
  RemoveStaleTemporaries(folder.string());
  TemporaryFile temporary(folder.empty() ? temporaryName : (folder / temporaryName).string());
  temporary.fFd = ::mkostemp(temporary.fPath.data(), O_CLOEXEC);
  if (temporary.fFd < 0) return fail("cannot create a temporary file beside it", errno);
  temporary.fCreated = true;
  ::flock(temporary.fFd, LOCK_EX);  // tells a cleaner that this file is being written
  // mkostemp makes the file 0600; give it the target's mode, or the usual
  // mode of a new file under the process's umask.
  mode_t mode;
  if (targetExists) {
    mode = existing.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(temporary.fFd, mode) != 0) return fail("cannot set the permissions of the temporary file", errno);

  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = ::write(temporary.fFd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail("cannot write", errno);
    }
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(temporary.fFd) != 0) return fail("cannot flush to disk", errno);
  // A failing close can mean the data never reached the disk (NFS, quotas).
  int fd = std::exchange(temporary.fFd, -1);
  if (::close(fd) != 0) return fail("cannot close", errno);

  if (options.beforeRename) options.beforeRename(temporary.fPath);

  if (::rename(temporary.fPath.c_str(), target.c_str()) != 0) return fail("cannot replace the file", errno);
  temporary.fCommitted = true;

  int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  RemoveStaleTemporaries(folder.string());
  return true;
}

}  // namespace layoria
