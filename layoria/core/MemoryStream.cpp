/*
 * Reads or writes values in one fixed little-endian format, with the direction set by the
 * constructor. Each Xfer method serves both directions, so one sequence of calls describes a
 * record for saving and loading and must stay in the same order. The first error sticks: later
 * reads give zero or empty values and later writes add nothing, so callers may check once at the
 * end.
 */
#include "host/core/MemoryStream.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);

namespace {

// Little-endian encoding of an unsigned integer of any width.
template <class U>
void Store(U value, uint8_t* out) {
  // Shifts work on the value, so the bytes do not depend on the machine's order: 0x01020304 is
  // stored as 04 03 02 01.
  for (std::size_t i = 0; i < sizeof(U); ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

template <class U>
U Load(const uint8_t* in) {
  U value = 0;
  // For a 16-bit U the arithmetic runs in int, hence the cast back.
  for (std::size_t i = 0; i < sizeof(U); ++i) value = static_cast<U>(value | (static_cast<U>(in[i]) << (8 * i)));
  return value;
}

constexpr uint8_t kFlagTranslatable = 0x01;
constexpr uint8_t kFlagTranslated = 0x02;

}  // namespace

MemoryStream::MemoryStream() : fReading(false) {}
// Starting from bytes makes a reading stream; the default constructor makes a writing one.
MemoryStream::MemoryStream(std::vector<uint8_t> bytes) : fReading(true), fBuffer(std::move(bytes)) {}
MemoryStream::~MemoryStream() = default;

void MemoryStream::SetError(ErrorCode error) {
  // Keeps the first error, since later ones tend to follow from it.
  if (fError == kSuccess) fError = error;
}

// Empties the stream and rewinds it, but leaves its direction and error as they were.
std::vector<uint8_t> MemoryStream::TakeBuffer() {
  std::vector<uint8_t> bytes = std::move(fBuffer);
  fBuffer.clear();
  fPosition = 0;
  return bytes;
}

bool MemoryStream::ReadBytes(void* out, std::size_t count) {
  if (fError != kSuccess) return false;
  // A short read consumes nothing and leaves |out| untouched.
  if (count > GetRemaining()) {
    SetError(kFormatError);
    return false;
  }
  // The count test avoids passing memcpy a null pointer for an empty buffer.
  if (count > 0) std::memcpy(out, fBuffer.data() + fPosition, count);
  fPosition += count;
  return true;
}

void MemoryStream::WriteBytes(const void* in, std::size_t count) {
  if (fError != kSuccess || count == 0) return;
  const uint8_t* bytes = static_cast<const uint8_t*>(in);
  fBuffer.insert(fBuffer.end(), bytes, bytes + count);
}

void MemoryStream::WriteUInt32(uint32 value) {
  uint8_t bytes[4];
  Store<uint32>(value, bytes);
  WriteBytes(bytes, 4);
}

// Reads an element count and checks that count * unitSize bytes remain. It moves only past the
// count; the caller must advance over the elements.
bool MemoryStream::ReadCount(uint32* count, std::size_t unitSize) {
  uint8_t bytes[4];
  if (!ReadBytes(bytes, 4)) return false;
  *count = Load<uint32>(bytes);
  // The product is taken in 64 bits: in 32 bits, 0x80000000 units of 2 bytes would wrap to 0 and
  // pass.
  if (static_cast<uint64>(*count) * unitSize > GetRemaining()) {  // never allocate for a count the data cannot hold
    SetError(kFormatError);
    return false;
  }
  return true;
}

void MemoryStream::XferBool(bool& value) {
  if (fReading) {
    uint8_t b = 0;
    const bool read = ReadBytes(&b, 1);
    // Only 0 and 1 are valid; another byte is a format error and reads as false.
    if (read && b > 1) SetError(kFormatError);
    value = read && b == 1;
  } else {
    const uint8_t b = value ? 1 : 0;
    WriteBytes(&b, 1);
  }
}

void MemoryStream::XferInt16(int16& value) {
  uint8_t bytes[2];
  if (fReading) {
    value = ReadBytes(bytes, 2) ? static_cast<int16>(Load<uint16>(bytes)) : 0;
  } else {
    Store<uint16>(static_cast<uint16>(value), bytes);
    WriteBytes(bytes, 2);
  }
}

void MemoryStream::XferInt32(int32& value) {
  uint8_t bytes[4];
  if (fReading) {
    value = ReadBytes(bytes, 4) ? static_cast<int32>(Load<uint32>(bytes)) : 0;
  } else {
    Store<uint32>(static_cast<uint32>(value), bytes);
    WriteBytes(bytes, 4);
  }
}

void MemoryStream::XferInt64(int64& value) {
  uint8_t bytes[8];
  if (fReading) {
    value = ReadBytes(bytes, 8) ? static_cast<int64>(Load<uint64>(bytes)) : 0;
  } else {
    Store<uint64>(static_cast<uint64>(value), bytes);
    WriteBytes(bytes, 8);
  }
}

void MemoryStream::XferReal(ZmReal& value) {
  static_assert(sizeof(ZmReal) == 8);
  uint8_t bytes[8];
  if (fReading) {
    value = ReadBytes(bytes, 8) ? std::bit_cast<double>(Load<uint64>(bytes)) : 0.0;
  } else {
    // The bit pattern is stored, so the value returns exactly, including negative zero.
    Store<uint64>(std::bit_cast<uint64>(value), bytes);
    WriteBytes(bytes, 8);
  }
}

void MemoryStream::XferWideString(WideString& value) {
  if (fReading) {
    uint32 count = 0;
    // The count is in UTF-16 units of two bytes, not in characters.
    if (!ReadCount(&count, 2)) {
      value.clear();
      return;
    }
    std::u16string units(count, u'\0');
    // Loads straight from the buffer without further checks because ReadCount has proved the bytes
    // are there.
    for (uint32 i = 0; i < count; ++i)
      units[i] = static_cast<char16_t>(Load<uint16>(fBuffer.data() + fPosition + 2 * i));
    fPosition += 2 * static_cast<std::size_t>(count);
    value = WideString(std::move(units));
  } else {
    const std::u16string& units = value.GetUTF16();
    WriteUInt32(static_cast<uint32>(units.size()));
    std::vector<uint8_t> bytes(units.size() * 2);
    // Each unit is encoded separately to keep the file's byte order: "A" is written as count 1,
    // then 41 00.
    for (std::size_t i = 0; i < units.size(); ++i) Store<uint16>(units[i], bytes.data() + 2 * i);
    WriteBytes(bytes.data(), bytes.size());
  }
}

void MemoryStream::XferZmString(ZmString& value) {
  if (fReading) {
    uint8_t flags = 0;
    WideString text, key;
    // Unknown flag bits set the error. The two string reads then return empty at once, so the
    // single check after them covers all three reads.
    if (ReadBytes(&flags, 1) && (flags & ~(kFlagTranslatable | kFlagTranslated)) != 0) SetError(kFormatError);
    XferWideString(text);
    XferWideString(key);
    if (fError != kSuccess) {
      value = ZmString();
      return;
    }
    const bool translatable = (flags & kFlagTranslatable) != 0;
    if ((flags & kFlagTranslated) != 0) {
      value.SetTranslation(key, text);  // keeps the key it was translated from
      value.SetTranslatable(translatable);
    } else {
      value.SetString(text, translatable ? ZmString::kTranslate : ZmString::kNoTranslate);
    }
  } else {
    uint8_t flags = static_cast<uint8_t>((value.IsTranslatable() ? kFlagTranslatable : 0) |
                                         (value.HasTranslated() ? kFlagTranslated : 0));
    WriteBytes(&flags, 1);
    // XferWideString takes a non-const reference, so copies are passed.
    WideString text(static_cast<const WideString&>(value));
    // The key is written even when empty, because the reader expects two strings whatever the
    // flags say.
    WideString key = value.HasTranslated() ? value.GetKey() : WideString();
    XferWideString(text);
    XferWideString(key);
  }
}

void MemoryStream::XferByteArray(std::vector<uint8_t>& value) {
  if (fReading) {
    uint32 count = 0;
    if (!ReadCount(&count, 1)) {
      value.clear();
      return;
    }
    // ReadCount has checked the range, so both iterators lie within the buffer.
    value.assign(fBuffer.begin() + static_cast<std::ptrdiff_t>(fPosition),
                 fBuffer.begin() + static_cast<std::ptrdiff_t>(fPosition + count));
    fPosition += count;
  } else {
    WriteUInt32(static_cast<uint32>(value.size()));
    WriteBytes(value.data(), value.size());
  }
}
