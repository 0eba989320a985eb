/*
 * Copies, writes and digests files for a package, and reports success only after the new file has
 * been read back from disk. Copy and Write share one path: create a target that did not exist,
 * fill it, close it, reopen it by name and compare. Once the target has been created, every
 * failure goes through Failed, which removes it again; before that point nothing is deleted.
 * Descriptors are held by Fd objects, so an early return closes them.
 */
#include "layoria/package/PackageFileCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "layoria/package/Sha256.h"

namespace layoria::package {
namespace {

// 1 << 20 is 1,048,576 bytes, so a file is read in pieces of at most 1 MiB however large it is.
constexpr std::size_t kChunk = 1 << 20;

std::string Reason(const std::filesystem::path& file, int error) { return file.string() + ": " + std::strerror(error); }

// A descriptor closed on every way out.
class Fd {
 public:
  // Takes over the descriptor: from here on the caller must not close it itself.
  explicit Fd(int fd) : fFd(fd) {}
  ~Fd() {
    if (fFd >= 0) ::close(fFd);
  }
  // Copying is ruled out because two owners would close the same number twice, and by then it
  // could belong to another open file.
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int Get() const { return fFd; }
  // Closes now; false (errno set) when the close reports a failed write.
  bool Close() {
    const int fd = fFd;
    // Given up before closing, so the destructor does not close the number again, even when close
    // fails.
    fFd = -1;
    return ::close(fd) == 0;
  }

 private:
  int fFd;
};

// Opens a regular file for reading; a pipe or device is never opened for
// real (O_NONBLOCK keeps a FIFO from blocking; it is refused after fstat).
int OpenRegular(const std::filesystem::path& file, struct stat* st, std::string* error) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    *error = Reason(file, errno);
    return -1;
  }
  // The check is made on the open descriptor, not on the path, so it holds for the very file that
  // is read afterwards.
  if (::fstat(fd, st) != 0 || !S_ISREG(st->st_mode)) {
    *error = file.string() + ": not a regular file";
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// write may take fewer bytes than offered. If 1,000,000 of 1,048,576 are taken, data moves on by
// 1,000,000 and the loop offers the other 48,576. On false, errno still holds the reason for the
// caller's message.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Reads from the descriptor's current position to the end. An empty string means a read error with
// |error| set, and CheckCopy and DigestOf pass that meaning on.
std::string DigestOfFd(int fd, std::vector<char>& buffer, std::string* error, const std::filesystem::path& file) {
  Sha256 sha;
  for (;;) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      *error = Reason(file, errno);
      return {};
    }
    if (n == 0) break;
    sha.Update(buffer.data(), static_cast<std::size_t>(n));
  }
  return sha.HexDigest();
}

// Reads the new file back and compares it with what was written.
bool CheckCopy(const std::filesystem::path& target, const PackageCopyResult& written, std::vector<char>& buffer,
               std::string* error) {
  struct stat st{};
  const int fd = OpenRegular(target, &st, error);
  if (fd < 0) return false;
  Fd in(fd);
  // The size is compared first because it needs no reading; a wrong length is reported before any
  // digest is computed.
  if (static_cast<std::uint64_t>(st.st_size) != written.fSize) {
    *error = target.string() + ": the copy has another size than the original";
    return false;
  }
  const std::string digest = DigestOfFd(in.Get(), buffer, error, target);
  if (digest.empty()) return false;
  if (digest != written.fDigest) {
    *error = target.string() + ": the copy differs from the original";
    return false;
  }
  return true;
}

// Creates |target|, which must not exist, for writing.
int CreateNew(const std::filesystem::path& target, std::string* error) {
  // O_EXCL makes the test for an existing file and the creation one step. The callers return at
  // once when this fails, without calling Failed, so a file that was already there is not removed.
  const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) *error = Reason(target, errno);
  return fd;
}

// A failed copy leaves no target.
PackageCopyResult& Failed(PackageCopyResult& result, const std::filesystem::path& target, std::string error) {
  result.fOK = false;
  result.fError = std::move(error);
  // An error from the removal is dropped, so the caller sees the reason the copy failed and not a
  // later one.
  std::error_code ec;
  std::filesystem::remove(target, ec);
  return result;
}

}  // namespace

PackageCopyResult PackageFileCopy::Copy(const std::filesystem::path& source, const std::filesystem::path& target,
                                        const Progress& progress) {
  PackageCopyResult result;
  struct stat before{};
  const int sourceFd = OpenRegular(source, &before, &result.fError);
  if (sourceFd < 0) return result;
  Fd in(sourceFd);
  const int targetFd = CreateNew(target, &result.fError);
  if (targetFd < 0) return result;
  Fd out(targetFd);
  // Defined after CreateNew has succeeded, so what it removes is the file this call made.
  auto fail = [&](std::string error) { return Failed(result, target, std::move(error)); };
  const auto size = static_cast<std::uint64_t>(before.st_size);

  // The kernel copies (and may share the blocks); read and write where it
  // cannot.
  std::vector<char> buffer(kChunk);
  std::uint64_t copied = 0;
  bool kernel = true;
  while (copied < size) {
    ssize_t n = -1;
    if (kernel) {
      // With null offsets the kernel uses and advances the positions of both descriptors. That is
      // why the loop can change to read and write halfway and go on at the right byte.
      n = ::copy_file_range(in.Get(), nullptr, out.Get(), nullptr, size - copied, 0);
      if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
        // These errors mean that this call does not work for this pair of files, so the same bytes
        // are tried again by hand; other errors end the copy.
        kernel = false;
        continue;
      }
    } else {
      n = ::read(in.Get(), buffer.data(), buffer.size());
      if (n > 0 && !WriteAll(out.Get(), buffer.data(), static_cast<std::size_t>(n))) return fail(Reason(target, errno));
    }
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(Reason(kernel ? target : source, errno));
    }
    // The loop just stops here; the check of result.fSize against |size| further down turns this
    // into a failure.
    if (n == 0) break;  // shorter than it was
    copied += static_cast<std::uint64_t>(n);
    // Copying counts as the first half of the progress and checking as the second. For a 10 MiB
    // file the copy loop reports up to 5 MiB, and the pass below goes on from there to 10 MiB.
    if (progress && !progress(copied / 2)) {
      result.fCancelled = true;
      return fail("cancelled");
    }
  }
  const struct timespec times[2] = {before.st_atim, before.st_mtim};
  // Set after the last write, since a write would change the modification time again, and before
  // Close, since it needs the descriptor.
  if (::futimens(out.Get(), times) != 0) return fail(Reason(target, errno));
  // Some file systems report a failed write only at close, so the result counts. The target is
  // also closed before it is opened again for reading.
  if (!out.Close()) return fail(Reason(target, errno));

  // One pass over the original and the copy: the original's digest, and
  // the copy compared with it byte for byte.
  struct stat copyStat{};
  const int checkFd = OpenRegular(target, &copyStat, &result.fError);
  if (checkFd < 0) return fail(result.fError);
  Fd check(checkFd);
  // Copying left the source's position at the end, so the second pass has to start from the
  // beginning again.
  if (::lseek(in.Get(), 0, SEEK_SET) != 0) return fail(Reason(source, errno));
  ::posix_fadvise(in.Get(), 0, 0, POSIX_FADV_SEQUENTIAL);
  std::vector<char> other(kChunk);
  Sha256 sha;
  for (;;) {
    const ssize_t n = ::read(in.Get(), buffer.data(), buffer.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(Reason(source, errno));
    }
    std::size_t got = 0;
    // A read may return less than asked, so the copy is read until it has matched the n bytes of
    // the original. Both buffers have kChunk bytes, so |other| has room for them. At the end of
    // the original n is 0 and the loop does not run.
    while (got < static_cast<std::size_t>(n)) {
      const ssize_t m = ::read(check.Get(), other.data() + got, static_cast<std::size_t>(n) - got);
      if (m < 0 && errno == EINTR) continue;
      if (m <= 0) return fail(target.string() + ": the copy is shorter than the original");
      got += static_cast<std::size_t>(m);
    }
    if (n == 0) break;
    if (std::memcmp(buffer.data(), other.data(), static_cast<std::size_t>(n)) != 0)
      return fail(target.string() + ": the copy differs from the original");
    sha.Update(buffer.data(), static_cast<std::size_t>(n));
    result.fSize += static_cast<std::uint64_t>(n);
    if (progress && !progress(size / 2 + result.fSize / 2)) {
      result.fCancelled = true;
      return fail("cancelled");
    }
  }
  char extra = 0;
  // The copy now stands just behind the last compared byte, so a read of 0 is the proof that it
  // ends there too.
  if (::read(check.Get(), &extra, 1) != 0) return fail(target.string() + ": the copy is longer than the original");
  // A file that changed while it was copied is not the file the document
  // was checked with.
  struct stat after{};
  // Three things must agree with the first fstat: the size, the modification time to the
  // nanosecond, and the number of bytes the second pass read.
  if (::fstat(in.Get(), &after) != 0 || after.st_size != before.st_size ||
      after.st_mtim.tv_sec != before.st_mtim.tv_sec || after.st_mtim.tv_nsec != before.st_mtim.tv_nsec ||
      result.fSize != size)
    return fail(source.string() + ": the file changed while it was copied");
  // The digest and fOK are set after the last check, so no earlier return can hand out a result
  // that looks complete.
  result.fDigest = sha.HexDigest();
  result.fOK = true;
  return result;
}

PackageCopyResult PackageFileCopy::Write(const std::filesystem::path& target, const std::string& bytes) {
  PackageCopyResult result;
  const int targetFd = CreateNew(target, &result.fError);
  if (targetFd < 0) return result;
  Fd out(targetFd);
  auto fail = [&](std::string error) { return Failed(result, target, std::move(error)); };
  // Close has to run before CheckCopy opens the file by name, and the || skips it when the write
  // has already failed, which keeps that errno for the message.
  if (!WriteAll(out.Get(), bytes.data(), bytes.size()) || !out.Close()) return fail(Reason(target, errno));
  result.fSize = bytes.size();
  // The digest is taken from the bytes in memory, and CheckCopy then computes the one on disk, so
  // the two come from separate sources.
  result.fDigest = Sha256::Of(bytes);
  std::vector<char> buffer(kChunk);
  std::string error;
  if (!CheckCopy(target, result, buffer, &error)) return fail(error);
  result.fOK = true;
  return result;
}

std::string PackageFileCopy::DigestOf(const std::filesystem::path& file, std::string* error) {
  // Stands in when the caller passes no |error|, so the functions below can write their reason
  // without testing for null.
  std::string ignored;
  std::string& why = error ? *error : ignored;
  struct stat st{};
  const int fd = OpenRegular(file, &st, &why);
  if (fd < 0) return {};
  Fd in(fd);
  std::vector<char> buffer(kChunk);
  return DigestOfFd(in.Get(), buffer, &why, file);
}

}  // namespace layoria::package
