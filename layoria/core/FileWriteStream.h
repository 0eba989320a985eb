// FileWriteStream: a MemoryStream whose bytes replace a file's contents
// atomically when it is closed (explicitly or by its destruction). Made by
// StreamUtil::CreateFileStreamWrite.
#pragma once

#include <memory>
#include <string>

#include "host/core/LYFile.h"
#include "host/core/MemoryStream.h"

namespace layoria {

class FileWriteStream final : public MemoryStream {
 public:
  // Null when |file| cannot be created or written; the file exists afterwards.
  static std::unique_ptr<FileWriteStream> Create(const LYFile& file);
  ~FileWriteStream() override;

  ErrorCode Close() override;
  const std::string& GetFileError() const { return fFileError; }

 private:
  explicit FileWriteStream(const LYFile& file) : fFile(file) {}
  LYFile fFile;
  bool fClosed = false;
  std::string fFileError;
};

}  // namespace layoria
