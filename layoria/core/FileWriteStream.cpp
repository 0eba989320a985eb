/*
 * Collects bytes in memory and writes them to the file in one go on Close, which the destructor
 * also calls. Create checks beforehand that the path can be written, making an empty file if there
 * is none.
 */
#include "layoria/core/FileWriteStream.h"

#include <fcntl.h>
#include <unistd.h>

#include "layoria/core/AtomicWrite.h"

namespace layoria {

std::unique_ptr<FileWriteStream> FileWriteStream::Create(const LYFile& file) {
  if (file.IsEmpty() || file.GetName().empty()) return nullptr;
  const std::string& path = file.GetPathUTF8();
  if (file.Exists()) {
    if (!file.IsRegularFile() || ::access(path.c_str(), W_OK) != 0) return nullptr;
  } else {
    // O_EXCL makes this fail if the file has appeared since the check above.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    ::close(fd);
  }
  return std::unique_ptr<FileWriteStream>(new FileWriteStream(file));
}

FileWriteStream::~FileWriteStream() { Close(); }

ErrorCode FileWriteStream::Close() {
  if (fClosed) return GetError();
  fClosed = true;
  // A stream already in error writes nothing, so the file keeps its contents.
  if (HasError()) return GetError();
  const std::vector<uint8_t>& bytes = GetBuffer();
  if (!AtomicWrite::WriteFile(fFile.GetPathUTF8(), std::string(bytes.begin(), bytes.end()), &fFileError))
    SetError(kFileError);
  return GetError();
}

}  // namespace layoria
