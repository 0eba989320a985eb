// The list's attributes as its widget resource gives them: in their stream
// order, written back as read, and kept sound when the data is not.
#include <gtest/gtest.h>

#include "host/core/DebugAssert.h"
#include "host/core/IObjectModel.h"
#include "host/core/MemoryStream.h"
#include "preflightui/legacy/workflow/IS4SPMultiColumnTitleAttr.h"
#include "preflightui/legacy/workflow/S4SPMultiColumnListIDs.h"
#include "tests/lists/ListTestFixture.h"

namespace liststest {
namespace {

// Each test builds a byte stream by hand, feeds it to one attribute part of a widget and looks at
// what the part then holds. The list in fList is made bare, in no window and with no data read in,
// so it starts out with its defaults.
class ListAttributesTest : public ListTest {
protected:
  void SetUp() override {
    ListTest::SetUp();
    fList = MakeListWidget();
  }
  void HostStopping() override {
    // The list goes before the base stops the host, so no widget is still held when the object
    // model shuts down.
    fList.reset();
    ListTest::HostStopping();
  }
  // Reads |bytes| into the part under |iid|, then writes it out again.
  std::vector<uint8_t> ReadAndWrite(const IZmUnknown* widget, InterfaceID iid, std::vector<uint8_t> bytes,
                                    bool* readError = nullptr) {
    // A stream built from bytes is read from, one built empty is written to; the same persist
    // function serves both directions.
    MemoryStream in(std::move(bytes));
    Persist(widget, iid, &in);
    // Taken before the writing starts, so it tells of the reading alone.
    if (readError) *readError = in.HasError();
    MemoryStream out;
    Persist(widget, iid, &out);
    return out.TakeBuffer();
  }
  // Appends one column of seven values in the order the part reads them. The stream holds no tags
  // or names, so a value out of place or of the wrong size would shift everything after it. The
  // Xfer calls take references because they also serve for reading.
  static void Column(MemoryStream& s, int32 width, const char* title, int32 titleFont, int16 justification,
                     int32 cellFont, int16 v1, int16 v2) {
    ZmString text(title, ZmString::kNoTranslate);
    s.XferInt32(width);
    s.XferZmString(text);
    s.XferInt32(titleFont);
    s.XferInt16(justification);
    s.XferInt32(cellFont);
    s.XferInt16(v1);
    s.XferInt16(v2);
  }

  InterfacePtr<IControlView> fList;
};

TEST_F(ListAttributesTest, TheColumnsReadInTheirOrderAndWriteBackTheSame) {
  MemoryStream s;
  // The head of the data is the inset, three 16-bit values and the number of columns, with the
  // columns straight after. The values differ from each other where they could be mixed up, so two
  // fields swapped in reading show below.
  int32 inset = 7, count = 2;
  int16 a = 1, b = 2, c = 3;
  s.XferInt32(inset);
  s.XferInt16(a);
  s.XferInt16(b);
  s.XferInt16(c);
  s.XferInt32(count);
  Column(s, 120, "Font", 258, kJustifyCenter, 263, 4, 5);
  Column(s, 60, "Pages", 257, kJustifyRight, 257, 0, 9);
  const std::vector<uint8_t> bytes = s.TakeBuffer();
  // Equal bytes alone would not show that a value reached the right field, since a swap in reading
  // could be undone by the same swap in writing; the getters below settle that.
  EXPECT_EQ(ReadAndWrite(fList.get(), IID_IS4SPMULTICOLUMNATTR, bytes), bytes);

  InterfacePtr<IS4SPMultiColumnAttr> attr(fList, IID_IS4SPMULTICOLUMNATTR);
  EXPECT_EQ(attr->GetTextInset(), 7);
  EXPECT_EQ(attr->GetValue1(), 1);
  EXPECT_EQ(attr->GetValue2(), 2);
  EXPECT_EQ(attr->GetValue3(), 3);
  // Asserted, not just expected: the indexing below needs both columns to be there.
  ASSERT_EQ(attr->GetColumns().size(), 2u);
  const ColumnInfo& font = attr->GetColumns()[0];
  EXPECT_EQ(font.fWidth, 120);
  EXPECT_EQ(font.fTitle, WideString("Font"));
  EXPECT_EQ(font.fTitleFont, 258);
  EXPECT_EQ(font.fTitleJustification, kJustifyCenter);
  EXPECT_EQ(font.fCellFont, 263);
  EXPECT_EQ(font.fValue1, 4);
  EXPECT_EQ(font.fValue2, 5);
  EXPECT_EQ(attr->GetColumns()[1].fValue2, 9);
}

TEST_F(ListAttributesTest, ColumnDataThatIsNotSoundIsMadeSound) {
  MemoryStream s;
  int32 inset = 5, count = 3;  // three promised, two given
  int16 zero = 0;
  s.XferInt32(inset);
  for (int i = 0; i < 3; ++i) s.XferInt16(zero);
  s.XferInt32(count);
  // The width of -40 has to come out as 0, with the column itself kept.
  Column(s, -40, "Negative", 257, kJustifyLeft, 257, 0, 0);
  Column(s, 80, "Kept", 257, kJustifyLeft, 257, 0, 0);
  bool error = false;
  ReadAndWrite(fList.get(), IID_IS4SPMULTICOLUMNATTR, s.TakeBuffer(), &error);
  // The third column meets the end of the data, which sets the stream's error; the two complete
  // columns stay and no half-read third one is added.
  EXPECT_TRUE(error);
  InterfacePtr<IS4SPMultiColumnAttr> attr(fList, IID_IS4SPMULTICOLUMNATTR);
  ASSERT_EQ(attr->GetColumns().size(), 2u);
  EXPECT_EQ(attr->GetColumns()[0].fWidth, 0);
  EXPECT_TRUE(DebugAssertions::WasRaised("CS4SPMultiColumnAttr::ReadWrite - a column width below 0 is read as 0"));
  // The title after the bad width still reads properly, so the rest of the negative column was
  // read through and not skipped.
  EXPECT_EQ(attr->GetColumns()[1].fTitle, WideString("Kept"));
}

TEST_F(ListAttributesTest, TheListAttributesReadInTheirOrder) {
  InterfacePtr<IS4SPMultiColumnListAttr> attr(fList, IID_IS4SPMULTICOLUMNLISTATTR);
  // Before anything is read the part holds its defaults: rows of 14 points, no scroll bars and -1
  // for a widget that is not named.
  EXPECT_EQ(attr->GetRowHeight(), 14);
  EXPECT_EQ(attr->GetVerticalScrollBarID(), static_cast<WidgetID>(-1));
  EXPECT_EQ(attr->GetHorizontalScrollBarID(), static_cast<WidgetID>(-1));
  EXPECT_EQ(attr->GetHasVerticalScrollBar(), 0);

  MemoryStream s;
  int32 values[] = {12, 77, 18};  // list view, the value, row height
  for (int32& v : values) s.XferInt32(v);
  int16 hasH = 1, hasV = 0;
  s.XferInt16(hasH);
  s.XferInt16(hasV);
  // The horizontal bar comes first here, as its flag does above; 14 and 13 are told apart by the
  // getters further down.
  int32 bars[] = {14, 13};  // horizontal, vertical
  for (int32& v : bars) s.XferInt32(v);
  int16 v1 = 8, v2 = 9;
  s.XferInt16(v1);
  s.XferInt16(v2);
  const std::vector<uint8_t> bytes = s.TakeBuffer();
  EXPECT_EQ(ReadAndWrite(fList.get(), IID_IS4SPMULTICOLUMNLISTATTR, bytes), bytes);
  // The pointer was fetched before the reading and sees the new values, as the data is read into
  // the same part.
  EXPECT_EQ(attr->GetListViewID(), 12u);
  EXPECT_EQ(attr->GetValue(), 77u);
  EXPECT_EQ(attr->GetRowHeight(), 18);
  EXPECT_EQ(attr->GetHasHorizontalScrollBar(), 1);
  EXPECT_EQ(attr->GetHasVerticalScrollBar(), 0);
  EXPECT_EQ(attr->GetHorizontalScrollBarID(), 14u);
  EXPECT_EQ(attr->GetVerticalScrollBarID(), 13u);
  EXPECT_EQ(attr->GetValue1(), 8);
  EXPECT_EQ(attr->GetValue2(), 9);
}

// Zero and a negative height both fall below the limit of 1 and both end as 14.
TEST_F(ListAttributesTest, ARowHeightBelowAPointIsReadAsTheDefault) {
  for (int32 height : {0, -3}) {
    SCOPED_TRACE(height);
    MemoryStream s;
    int32 values[] = {12, 0, height};
    for (int32& v : values) s.XferInt32(v);
    int16 zero = 0;
    for (int i = 0; i < 2; ++i) s.XferInt16(zero);
    int32 none = -1;
    for (int i = 0; i < 2; ++i) s.XferInt32(none);
    for (int i = 0; i < 2; ++i) s.XferInt16(zero);
    // Without this, the assertion raised for height 0 would also satisfy the check for -3.
    DebugAssertions::Clear();
    ReadAndWrite(fList.get(), IID_IS4SPMULTICOLUMNLISTATTR, s.TakeBuffer());
    InterfacePtr<IS4SPMultiColumnListAttr> attr(fList, IID_IS4SPMULTICOLUMNLISTATTR);
    EXPECT_EQ(attr->GetRowHeight(), 14);
    EXPECT_TRUE(DebugAssertions::WasRaised("CS4SPMultiColumnListAttr::ReadWrite - a row height below 1 is read as the default"));
  }
}

TEST_F(ListAttributesTest, TheTitleRowNamesItsListByOneID) {
  InterfacePtr<IControlView> title(static_cast<IControlView*>(::CreateObject(kS4SPMultiColumnTitleWidgetBoss, IID_ICONTROLVIEW)));
  InterfacePtr<IS4SPMultiColumnTitleAttr> attr(title, IID_IS4SPMULTICOLUMNTITLEATTR);
  ASSERT_TRUE(attr);
  // A title row that has read nothing names no list, which is held as -1 cast to the ID type.
  EXPECT_EQ(attr->GetListWidgetID(), static_cast<WidgetID>(-1));
  MemoryStream s;
  // The whole data of this part is one 32-bit ID, so the stream is four bytes long.
  int32 list = 0x9C20;
  s.XferInt32(list);
  const std::vector<uint8_t> bytes = s.TakeBuffer();
  EXPECT_EQ(ReadAndWrite(title.get(), IID_IS4SPMULTICOLUMNTITLEATTR, bytes), bytes);
  EXPECT_EQ(attr->GetListWidgetID(), 0x9C20u);
}

}  // namespace
}  // namespace liststest
