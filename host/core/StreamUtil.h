// StreamUtil: streams over files and memory (format: IZmStream.h).
#pragma once

#include <memory>
#include <vector>

#include "host/core/HostAPI.h"
#include "host/core/IZmStream.h"
#include "host/core/LYFile.h"

namespace StreamUtil {
// The file type and creator of a text file ('TEXT', '????'), kept for the
// Parts that pass them; the host does not store them.
constexpr uint32 kTextFileType = 0x54455854u;
constexpr uint32 kAnyCreator = 0x3F3F3F3Fu;

// Reads the whole file into a reading stream; null when it cannot be read.
HOST_API std::unique_ptr<IZmStream> CreateFileStreamRead(const LYFile& file);
// A writing stream whose bytes replace the file's contents atomically when
// the stream is closed (Close, or its destruction). The file is created (or,
// when it exists, checked to be writable) at once, so that null means the
// file cannot be written: a bad name, a missing folder, no permission.
HOST_API std::unique_ptr<IZmStream> CreateFileStreamWrite(const LYFile& file, uint32 fileType = kTextFileType,
                                                 uint32 creator = kAnyCreator);

HOST_API std::unique_ptr<IZmStream> CreateMemoryStreamWrite();
HOST_API std::unique_ptr<IZmStream> CreateMemoryStreamRead(std::vector<uint8_t> bytes);
}  // namespace StreamUtil
