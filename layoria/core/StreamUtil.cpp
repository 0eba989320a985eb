/*
 * Makes the streams that callers read from and write to. A file to read is loaded whole into a
 * MemoryStream, so later changes on disk do not show in it; writing to a file is left to
 * FileWriteStream.
 */
#include "host/core/StreamUtil.h"

#include <fstream>
#include <iterator>

#include "host/core/MemoryStream.h"
#include "layoria/core/FileWriteStream.h"

using namespace layoria;

namespace StreamUtil {

std::unique_ptr<IZmStream> CreateFileStreamRead(const LYFile& file) {
  // Null is the only sign of failure; no reason is given.
  if (!file.IsRegularFile()) return nullptr;
  std::ifstream in(file.GetFileSystemPath(), std::ios::binary);
  if (!in) return nullptr;
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return nullptr;
  return std::make_unique<MemoryStream>(std::move(bytes));
}

std::unique_ptr<IZmStream> CreateFileStreamWrite(const LYFile& file, uint32 /*fileType*/, uint32 /*creator*/) {
  return FileWriteStream::Create(file);
}

std::unique_ptr<IZmStream> CreateMemoryStreamWrite() { return std::make_unique<MemoryStream>(); }

std::unique_ptr<IZmStream> CreateMemoryStreamRead(std::vector<uint8_t> bytes) {
  return std::make_unique<MemoryStream>(std::move(bytes));
}

}  // namespace StreamUtil
