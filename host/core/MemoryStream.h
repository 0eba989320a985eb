// MemoryStream: an IZmStream over a byte buffer (format: IZmStream.h).
//
//   MemoryStream out;                   // writing
//   impl.ReadWrite(&out, id);
//   MemoryStream in(out.TakeBuffer());  // reading the same bytes
//   other.ReadWrite(&in, id);
#pragma once

#include <cstddef>
#include <vector>

#include "host/core/HostAPI.h"
#include "host/core/IZmStream.h"

class HOST_API MemoryStream : public IZmStream {
 public:
  // A stream that writes into its own, initially empty, buffer.
  MemoryStream();
  // A stream that reads |bytes| from the start.
  explicit MemoryStream(std::vector<uint8_t> bytes);
  ~MemoryStream() override;

  bool IsReading() const override { return fReading; }
  bool IsWriting() const override { return !fReading; }

  void XferBool(bool& value) override;
  void XferInt16(int16& value) override;
  void XferInt32(int32& value) override;
  void XferInt64(int64& value) override;
  void XferReal(ZmReal& value) override;
  void XferWideString(WideString& value) override;
  void XferZmString(ZmString& value) override;
  void XferByteArray(std::vector<uint8_t>& value) override;

  ErrorCode GetError() const override { return fError; }
  void SetError(ErrorCode error) override;

  // The bytes written (or being read).
  const std::vector<uint8_t>& GetBuffer() const { return fBuffer; }
  std::vector<uint8_t> TakeBuffer();
  // Reading position; the count of bytes not read yet.
  std::size_t GetPosition() const { return fPosition; }
  std::size_t GetRemaining() const { return fBuffer.size() - fPosition; }

 private:
  bool ReadBytes(void* out, std::size_t count);
  void WriteBytes(const void* in, std::size_t count);
  bool ReadCount(uint32* count, std::size_t unitSize);
  void WriteUInt32(uint32 value);

  bool fReading;
  std::vector<uint8_t> fBuffer;
  std::size_t fPosition = 0;
  ErrorCode fError = kSuccess;
};
