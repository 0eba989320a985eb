// IZmStream: the persistence stream of ReadWrite. One ReadWrite serves both
// directions: every Xfer reads into its argument when the stream is reading
// and writes from it when the stream is writing.
//
//   void MyImpl::ReadWrite(IZmStream* s, ImplementationID) {
//     s->XferInt32(fRowsPerError);
//     s->XferZmString(fTitle);
//   }
//
// A plain abstract class, not an IZmUnknown: streams are owned with
// std::unique_ptr (see StreamUtil.h and MemoryStream.h).
//
// Binary format, all numbers little-endian:
//   bool        1 byte, 0 or 1 (any other byte read is a format error)
//   int16       2 bytes, two's complement
//   int32       4 bytes
//   int64       8 bytes
//   real        8 bytes, IEEE 754 binary64
//   WideString  uint32 count of UTF-16 units, then the units, 2 bytes each
//   ZmString    1 byte of flags (bit 0 translatable, bit 1 translated; the
//               other bits 0), the text as a WideString, then the key it was
//               translated from as a WideString (empty when there is none)
//   byte array  uint32 count, then the bytes
//
// Errors: the first problem (reading past the end, a bad value, a failed
// file write) sets the stream's error; from then on reads give neutral
// values (false, 0, 0.0, empty) and writes are dropped. Nothing crashes.
#pragma once

#include <vector>

#include "host/core/ZmRect.h"
#include "host/core/ZmString.h"
#include "host/core/ZmTypes.h"

class IZmStream {
 public:
  virtual ~IZmStream() = default;

  virtual bool IsReading() const = 0;
  virtual bool IsWriting() const = 0;

  virtual void XferBool(bool& value) = 0;
  virtual void XferInt16(int16& value) = 0;
  virtual void XferInt32(int32& value) = 0;
  virtual void XferInt64(int64& value) = 0;
  virtual void XferReal(ZmReal& value) = 0;
  virtual void XferWideString(WideString& value) = 0;
  virtual void XferZmString(ZmString& value) = 0;
  virtual void XferByteArray(std::vector<uint8_t>& value) = 0;

  // kSuccess, or the first error: kFormatError for data that cannot be read,
  // kFileError for a file that could not be written.
  virtual ErrorCode GetError() const = 0;
  bool HasError() const { return GetError() != kSuccess; }
  // Records an error found by a ReadWrite (say, an unknown version number);
  // the first error stays.
  virtual void SetError(ErrorCode error) = 0;
  // Finishes the stream (a file stream writes its file) and returns its error.
  virtual ErrorCode Close() { return GetError(); }

  // Helpers built on the above.
  void XferUInt32(uint32& value) {
    int32 bits = static_cast<int32>(value);
    XferInt32(bits);
    value = static_cast<uint32>(bits);
  }
  void XferID(ZmID& id) { XferUInt32(id); }
  void XferBool16(bool16& value) { XferInt16(value); }
  void XferPoint(ZmPoint& p) {
    XferReal(p.X());
    XferReal(p.Y());
  }
  void XferRect(ZmRect& r) {
    XferReal(r.Left());
    XferReal(r.Top());
    XferReal(r.Right());
    XferReal(r.Bottom());
  }
};
