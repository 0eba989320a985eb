#include "layoria/doc/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "layoria/doc/DocumentFileError.h"

namespace layoria::doc {
namespace {
constexpr const char* kTemporaryMarker = ".saving-";

[[noreturn]] void Fail(const std::filesystem::path& target, const std::string& what, int error) {
  throw DocumentFileError(DocumentFileError::Kind::Write, target.string(), "",
                          what + (error ? std::string(": ") + std::strerror(error) : std::string()));
}

// Removes the temporary file unless it was committed.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string path) : fPath(std::move(path)) {}
  ~TemporaryFile() {
    if (fFd >= 0) ::close(fFd);
    if (!fCommitted) ::unlink(fPath.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  std::string fPath;
  int fFd = -1;
  bool fCommitted = false;
};
}  // namespace

bool AtomicFile::IsTemporaryName(const std::string& fileName) {
  return !fileName.empty() && fileName[0] == '.' && fileName.find(kTemporaryMarker) != std::string::npos;
}

void AtomicFile::Write(const std::filesystem::path& requested, const std::string& bytes, const Options& options) {
  if (requested.filename().empty()) Fail(requested, "cannot write: no file name", 0);
  // Replace the file a symbolic link points to, not the link itself.
  std::error_code ec;
  std::filesystem::path target = requested;
  if (std::filesystem::is_symlink(requested, ec)) {
    std::filesystem::path resolved = std::filesystem::weakly_canonical(requested, ec);
    if (!ec) target = resolved;
  }
  std::filesystem::path folder = target.parent_path();
  std::string pattern = (folder / ("." + target.filename().string() + kTemporaryMarker + "XXXXXX")).string();

  struct stat existing {};
  bool targetExists = ::stat(target.c_str(), &existing) == 0;
  if (targetExists && S_ISDIR(existing.st_mode)) Fail(requested, "cannot write: it is a folder", 0);

  TemporaryFile temp(pattern);
  temp.fFd = ::mkostemp(temp.fPath.data(), O_CLOEXEC);
  if (temp.fFd < 0) {
    temp.fCommitted = true;  // nothing was created
    Fail(requested, "cannot create a temporary file beside it", errno);
  }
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
  if (::fchmod(temp.fFd, mode) != 0) Fail(requested, "cannot set the permissions of the temporary file", errno);

  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = ::write(temp.fFd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(requested, "cannot write", errno);
    }
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(temp.fFd) != 0) Fail(requested, "cannot flush to disk", errno);
  int fd = temp.fFd;
  temp.fFd = -1;
  if (::close(fd) != 0) Fail(requested, "cannot close", errno);

  if (options.beforeRename) options.beforeRename(temp.fPath);

  if (::rename(temp.fPath.c_str(), target.c_str()) != 0) Fail(requested, "cannot replace the file", errno);
  temp.fCommitted = true;

  // Make the rename itself durable.
  int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace layoria::doc
