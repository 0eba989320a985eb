// IZmStream: round trip of every type through memory and files, the
// documented byte layout, reading past the end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "host/core/MemoryStream.h"
#include "host/core/ScriptData.h"
#include "host/core/StreamUtil.h"
#include "layoria/core/StringTables.h"
#include "tests/support/TempFolder.h"

namespace core_values_test {

namespace {

// Everything a ReadWrite may stream, written and read by one function.
struct Everything {
  // The fields start neutral (false, zero, empty), unlike nearly all the values Sample() sets, so
  // a transfer that did nothing on reading would show up in ExpectSame.
  bool fBool = false;
  int16 fInt16 = 0;
  int32 fInt32 = 0;
  int64 fInt64 = 0;
  ZmReal fReal = 0;
  WideString fWide;
  ZmString fKey;
  ZmString fText;
  ZmString fTranslated;
  std::vector<uint8_t> fBytes;
  ZmID fID = 0;
  ZmRect fRect;
  ScriptData fData;

  // The order of these calls is the stream's layout. The same function runs for writing and
  // reading, so the two directions cannot drift apart. A field added here also needs a value in
  // Sample() and a check in ExpectSame(), or its round trip goes untested.
  void ReadWrite(IZmStream* s) {
    s->XferBool(fBool);
    s->XferInt16(fInt16);
    s->XferInt32(fInt32);
    s->XferInt64(fInt64);
    s->XferReal(fReal);
    s->XferWideString(fWide);
    s->XferZmString(fKey);
    s->XferZmString(fText);
    s->XferZmString(fTranslated);
    s->XferByteArray(fBytes);
    s->XferID(fID);
    s->XferRect(fRect);
    fData.ReadWrite(s);
  }
};

// Registers the table entry first, because the Translate() call below looks it up under the
// current locale. The three ZmStrings cover three states: an untranslated key, text that is never
// translated, and a key already turned into its translation.
Everything Sample() {
  layoria::StringTables::Instance().AddEntry("en_US", "kStreamTestKey", "Translated text");
  Everything e;
  e.fBool = true;
  e.fInt16 = -12345;
  // The smallest int32 is written as a subtraction because 2147483648 does not fit an int, so its
  // negated literal would have a wider type.
  e.fInt32 = -2147483647 - 1;
  // Both 32-bit halves are non-zero (0x40000000 and 7), so losing either one, or swapping them,
  // changes the value.
  e.fInt64 = (int64{1} << 62) + 7;
  // -0.1 has no exact binary form. The exact comparison in ExpectSame holds when the double is
  // carried bit for bit, not through rounded text.
  e.fReal = -0.1;
  // Mixes a two-byte UTF-8 character, plain ASCII and a character that needs a surrogate pair in
  // UTF-16.
  e.fWide = WideString("h\xC3\xA9 \xF0\x9F\x98\x80");
  e.fKey = ZmString("kProfileNameBlank");
  e.fText = ZmString("typed", ZmString::kNoTranslate);
  e.fTranslated = ZmString("kStreamTestKey");
  e.fTranslated.Translate();
  e.fBytes = {0, 1, 2, 255};
  e.fID = 0x20B65;
  e.fRect = ZmRect(1.5, 2, 300.25, 84);
  e.fData = ScriptData(int16{9});
  return e;
}

// Takes the original first and the copy read back second, and uses EXPECT throughout so that one
// run reports each field that differs.
void ExpectSame(const Everything& a, const Everything& b) {
  EXPECT_EQ(a.fBool, b.fBool);
  EXPECT_EQ(a.fInt16, b.fInt16);
  EXPECT_EQ(a.fInt32, b.fInt32);
  EXPECT_EQ(a.fInt64, b.fInt64);
  EXPECT_EQ(a.fReal, b.fReal);
  EXPECT_EQ(a.fWide, b.fWide);
  // Pointers avoid copying the strings. The first element spells out std::pair and so fixes the
  // list's element type for the two braced ones after it.
  for (auto [x, y] : {std::pair{&a.fKey, &b.fKey}, {&a.fText, &b.fText}, {&a.fTranslated, &b.fTranslated}}) {
    EXPECT_EQ(*x, *y);
    // Equality of ZmStrings looks at the text alone, so the flags and the key have to be compared
    // one by one.
    EXPECT_EQ(x->IsTranslatable(), y->IsTranslatable());
    EXPECT_EQ(x->HasTranslated(), y->HasTranslated());
    EXPECT_EQ(x->GetKey(), y->GetKey());
  }
  EXPECT_EQ(a.fBytes, b.fBytes);
  EXPECT_EQ(a.fID, b.fID);
  EXPECT_EQ(a.fRect, b.fRect);
  EXPECT_EQ(a.fData, b.fData);
}

// A default-constructed MemoryStream writes, and one constructed from bytes reads. TakeBuffer()
// hands the written bytes from the first to the second.
TEST(StreamTest, MemoryRoundTripOfEveryType) {
  Everything original = Sample();
  MemoryStream out;
  EXPECT_TRUE(out.IsWriting());
  EXPECT_FALSE(out.IsReading());
  original.ReadWrite(&out);
  EXPECT_FALSE(out.HasError());
  MemoryStream in(out.TakeBuffer());
  EXPECT_TRUE(in.IsReading());
  Everything back;
  back.ReadWrite(&in);
  EXPECT_EQ(in.GetError(), kSuccess);
  // Nothing may be left over: reading has to consume exactly the bytes that writing produced.
  EXPECT_EQ(in.GetRemaining(), 0u);
  ExpectSame(original, back);
  // The translated string arrives with its key as well as its text, so it can still be traced back
  // to the table entry.
  EXPECT_EQ(back.fTranslated.GetKey(), WideString("kStreamTestKey"));
  EXPECT_TRUE(back.fKey.IsKey());
}

TEST(StreamTest, EveryScriptDataType) {
  for (const ScriptData& v : {ScriptData(), ScriptData(false), ScriptData("s"), ScriptData(int16{-1}),
                              ScriptData(int32{1 << 30}), ScriptData(std::numeric_limits<double>::infinity())}) {
    MemoryStream out;
    // ReadWrite also serves for reading and so needs an object it may change, while v is const.
    ScriptData copy = v;
    copy.ReadWrite(&out);
    MemoryStream in(out.TakeBuffer());
    // Starts as a value that none of the cases uses, so a read that leaves the object untouched
    // fails for each case, the empty one included.
    ScriptData back(int32{99});
    back.ReadWrite(&in);
    EXPECT_FALSE(in.HasError());
    EXPECT_EQ(back, v) << v.Describe();
  }
  // A leading byte of 9 is no valid start of a ScriptData. The read reports a format error and
  // empties the value instead of keeping the earlier true.
  MemoryStream bad(std::vector<uint8_t>{9, 0});
  ScriptData d(true);
  d.ReadWrite(&bad);
  EXPECT_EQ(bad.GetError(), kFormatError);
  EXPECT_TRUE(d.IsEmpty());
}

// Pins the bytes themselves, which a round trip cannot do: a writer and reader that changed
// together would still agree with each other. Changing an expected byte here means that data
// written earlier no longer reads the same.
TEST(StreamTest, LittleEndianLayout) {
  MemoryStream out;
  bool b = true;
  // Each byte of the integers differs from the others, so a wrong byte order cannot go unnoticed.
  int16 s = 0x0102;
  int32 i = 0x01020304;
  ZmReal r = 1.0;  // 0x3FF0000000000000
  WideString w(u"A\U0001F600");
  std::vector<uint8_t> bytes{7};
  ZmString key("kK");
  out.XferBool(b);
  out.XferInt16(s);
  out.XferInt32(i);
  out.XferReal(r);
  out.XferWideString(w);
  out.XferByteArray(bytes);
  out.XferZmString(key);
  // Values follow each other without padding, and counts take four bytes. The string's count is in
  // UTF-16 units, not characters: 'A' is one unit and U+1F600 is the pair 0xD83D 0xDE00, which
  // gives 3. A ZmString is a flag byte, its text and then its key, so the missing key still takes
  // four zero bytes.
  const std::vector<uint8_t> expected{
      1,                                                                  // bool
      0x02, 0x01,                                                         // int16
      0x04, 0x03, 0x02, 0x01,                                             // int32
      0,    0,    0,    0,    0,   0,   0xF0, 0x3F,                       // real
      3,    0,    0,    0,    'A', 0,   0x3D, 0xD8, 0x00, 0xDE,           // WideString: 3 units
      1,    0,    0,    0,    7,                                          // byte array
      0x01, 2,    0,    0,    0,   'k', 0,    'K',  0,    0,    0, 0, 0,  // ZmString: translatable, "kK", no key
  };
  EXPECT_EQ(out.GetBuffer(), expected);
}

TEST(StreamTest, ReadingPastTheEndGivesNeutralValuesAndAnError) {
  // One whole bool, then a single byte that is too short for the int16 that follows.
  MemoryStream in(std::vector<uint8_t>{1, 0x05});
  bool b = false;
  in.XferBool(b);
  EXPECT_TRUE(b);
  EXPECT_FALSE(in.HasError());
  // Like the other targets below, this starts with a value that is not neutral, so the check
  // proves that the failed read overwrote it.
  int16 s = 77;
  in.XferInt16(s);  // one byte left: not enough
  EXPECT_EQ(s, 0);
  EXPECT_TRUE(in.HasError());
  EXPECT_EQ(in.GetError(), kFormatError);
  // Everything after an error reads as neutral values.
  int32 i = 5;
  int64 l = 5;
  ZmReal r = 5;
  WideString w("x");
  ZmString z("x");
  std::vector<uint8_t> bytes{1};
  bool b2 = true;
  in.XferInt32(i);
  in.XferInt64(l);
  in.XferReal(r);
  in.XferWideString(w);
  in.XferZmString(z);
  in.XferByteArray(bytes);
  in.XferBool(b2);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(l, 0);
  EXPECT_EQ(r, 0.0);
  EXPECT_TRUE(w.empty());
  EXPECT_TRUE(z.empty());
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(b2);
  // Close() still returns the error that occurred while reading, so a caller may make all its
  // transfers and check once at the end.
  EXPECT_EQ(in.Close(), kFormatError);
}

TEST(StreamTest, HugeCountsAreRefusedWithoutAllocating) {
  // The count claims 4294967295 units but two bytes follow, enough for one unit. Read as a signed
  // number the same count would be -1.
  MemoryStream in(std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 'a', 0});
  WideString w("x");
  in.XferWideString(w);
  EXPECT_TRUE(w.empty());
  EXPECT_EQ(in.GetError(), kFormatError);
  // This count is 2147483647, the largest positive int32. A check for negative counts alone would
  // let it through, so it has to be measured against the bytes that are left.
  MemoryStream in2(std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0x7F});
  std::vector<uint8_t> bytes;
  in2.XferByteArray(bytes);
  EXPECT_TRUE(bytes.empty());
  EXPECT_TRUE(in2.HasError());
}

TEST(StreamTest, BadValuesAreFormatErrors) {
  // A bool byte of 2 is refused, not taken as true. The variable starts as true so that the reset
  // to false is visible.
  MemoryStream in(std::vector<uint8_t>{2});
  bool b = true;
  in.XferBool(b);
  EXPECT_FALSE(b);
  EXPECT_EQ(in.GetError(), kFormatError);
  // The flag byte is followed by eight zeros, the counts of an empty text and an empty key. The
  // data is therefore long enough, and the error comes from the flag byte 0x80, not from running
  // out of bytes.
  MemoryStream flags(std::vector<uint8_t>{0x80, 0, 0, 0, 0, 0, 0, 0, 0});
  ZmString z("x");
  flags.XferZmString(z);
  EXPECT_TRUE(flags.HasError());
  EXPECT_TRUE(z.empty());
  MemoryStream set;
  set.SetError(kFileError);
  set.SetError(kFormatError);
  EXPECT_EQ(set.GetError(), kFileError);  // the first error stays
}

// gtest builds a new fixture object for each test, so each one gets its own TempFolder object to
// write in.
class FileStreamTest : public ::testing::Test {
 protected:
  testsupport::TempFolder fFolder{"core_values_stream"};
};

TEST_F(FileStreamTest, RoundTripThroughAFile) {
  const LYFile file = LYFile(fFolder.Path()).Append(WideString("state.bin"));
  Everything original = Sample();
  {
    std::unique_ptr<IZmStream> out = StreamUtil::CreateFileStreamWrite(file);
    // ASSERT rather than EXPECT, because the stream is dereferenced right after and a null one
    // would crash the test program.
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(file.Exists());  // created at once
    original.ReadWrite(out.get());
    // Closing explicitly returns the outcome of the write, which a destructor could not report.
    EXPECT_EQ(out->Close(), kSuccess);
  }
  std::unique_ptr<IZmStream> in = StreamUtil::CreateFileStreamRead(file);
  ASSERT_NE(in, nullptr);
  Everything back;
  back.ReadWrite(in.get());
  EXPECT_FALSE(in->HasError());
  ExpectSame(original, back);
}

TEST_F(FileStreamTest, DestructionWritesAndReplaces) {
  const LYFile file = LYFile(fFolder.Path()).Append(WideString("f.bin"));
  { std::ofstream(file.GetFileSystemPath()) << "old contents"; }
  {
    // Close() is not called here. The end of the block destroys the stream, and that alone has to
    // put the value into the file.
    auto out = StreamUtil::CreateFileStreamWrite(file);
    ASSERT_NE(out, nullptr);
    int32 v = 0x11223344;
    out->XferInt32(v);
  }
  // The old contents were 12 bytes long, so a file that was overwritten in place without being cut
  // would still show a size of 12.
  EXPECT_EQ(file.GetFileSize(), 4);
  auto in = StreamUtil::CreateFileStreamRead(file);
  ASSERT_NE(in, nullptr);
  int32 v = 0;
  in->XferInt32(v);
  EXPECT_EQ(v, 0x11223344);
}

// The factory reports failure with a null pointer, so callers must test the result before use. The
// write cases are a missing parent folder, a folder as target, an empty LYFile and a name of 300
// characters, beyond the 255 that common file systems allow.
TEST_F(FileStreamTest, RefusesFilesThatCannotBeWritten) {
  EXPECT_EQ(StreamUtil::CreateFileStreamWrite(LYFile(fFolder.Path()).Append(WideString("missing/f.bin"))), nullptr);
  EXPECT_EQ(StreamUtil::CreateFileStreamWrite(LYFile(fFolder.Path())), nullptr);  // a folder
  EXPECT_EQ(StreamUtil::CreateFileStreamWrite(LYFile()), nullptr);
  EXPECT_EQ(StreamUtil::CreateFileStreamWrite(LYFile(fFolder.Path()).Append(WideString(std::string(300, 'n')))), nullptr);
  EXPECT_EQ(StreamUtil::CreateFileStreamRead(LYFile(fFolder.Path()).Append(WideString("none"))), nullptr);
  EXPECT_EQ(StreamUtil::CreateFileStreamRead(LYFile(fFolder.Path())), nullptr);
}

TEST(StreamTest, MemoryStreamsFromStreamUtil) {
  auto out = StreamUtil::CreateMemoryStreamWrite();
  int16 v = -2;
  out->XferInt16(v);
  // The factory's result is used through the stream interface, so the cast is needed to reach the
  // written bytes.
  auto* memory = dynamic_cast<MemoryStream*>(out.get());
  ASSERT_NE(memory, nullptr);
  auto in = StreamUtil::CreateMemoryStreamRead(memory->GetBuffer());
  int16 back = 0;
  in->XferInt16(back);
  EXPECT_EQ(back, -2);
}

}  // namespace

}  // namespace core_values_test
