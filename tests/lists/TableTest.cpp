// The cell table: rows and columns go in, out and move in every column at
// once; indexes outside the table change nothing; the cells in the widget's
// resource read back as written, and data that ends early leaves it empty.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "host/core/DebugAssert.h"
#include "host/core/IZmStream.h"
#include "host/core/MemoryStream.h"
#include "tests/lists/ListTestFixture.h"

namespace liststest {
namespace {

class TableTest : public ListTest {
protected:
  void SetUp() override {
    ListTest::SetUp();
    fList = MakeListWidget();
    fTable = InterfacePtr<ITable>(fList, IID_ITABLE);
    Fill(fTable.get(), 3, 4);  // r<row>c<column>
  }
  void HostStopping() override {
    fTable.reset();
    fList.reset();
    ListTest::HostStopping();
  }
  // Every column's texts, column by column: "r0c0 r1c0 ... | r0c1 ...".
  std::string Contents() const {
    std::string text;
    for (int32 c = 0; c < fTable->GetColumnCount(); ++c) {
      if (c) text += " | ";
      for (int32 r = 0; r < fTable->GetRowCount(); ++r) {
        const WideString& cell = fTable->GetCell(c, r).fText;
        text += (r ? " " : "") + (cell.empty() ? std::string("-") : cell.GetUTF8String());
      }
    }
    return text;
  }

  InterfacePtr<IControlView> fList;
  InterfacePtr<ITable> fTable;
};

struct Change {
  const char* fName;
  std::function<void(ITable*)> fChange;
  const char* fContents;
};

TEST_F(TableTest, RowsAndColumnsChangeInEveryColumnAtOnce) {
  const Change changes[] = {
      {"add a row", [](ITable* t) { EXPECT_EQ(t->AddRow(), 4); },
       "r0c0 r1c0 r2c0 r3c0 - | r0c1 r1c1 r2c1 r3c1 - | r0c2 r1c2 r2c2 r3c2 -"},
      {"delete a row", [](ITable* t) { t->DeleteRow(1); }, "r0c0 r2c0 r3c0 | r0c1 r2c1 r3c1 | r0c2 r2c2 r3c2"},
      {"insert a row", [](ITable* t) { t->InsertRow(1); },
       "r0c0 - r1c0 r2c0 r3c0 | r0c1 - r1c1 r2c1 r3c1 | r0c2 - r1c2 r2c2 r3c2"},
      {"insert a row at the end", [](ITable* t) { t->InsertRow(4); },
       "r0c0 r1c0 r2c0 r3c0 - | r0c1 r1c1 r2c1 r3c1 - | r0c2 r1c2 r2c2 r3c2 -"},
      {"move a row up", [](ITable* t) { t->MoveRow(3, 0); }, "r3c0 r0c0 r1c0 r2c0 | r3c1 r0c1 r1c1 r2c1 | r3c2 r0c2 r1c2 r2c2"},
      {"move a row down", [](ITable* t) { t->MoveRow(0, 2); }, "r1c0 r2c0 r0c0 r3c0 | r1c1 r2c1 r0c1 r3c1 | r1c2 r2c2 r0c2 r3c2"},
      {"move a row beyond the end", [](ITable* t) { t->MoveRow(1, 9); },
       "r0c0 r2c0 r3c0 r1c0 | r0c1 r2c1 r3c1 r1c1 | r0c2 r2c2 r3c2 r1c2"},
      {"add a column", [](ITable* t) { EXPECT_EQ(t->AddColumn(), 3); },
       "r0c0 r1c0 r2c0 r3c0 | r0c1 r1c1 r2c1 r3c1 | r0c2 r1c2 r2c2 r3c2 | - - - -"},
      {"delete a column", [](ITable* t) { t->DeleteColumn(0); }, "r0c1 r1c1 r2c1 r3c1 | r0c2 r1c2 r2c2 r3c2"},
      {"insert a column", [](ITable* t) { t->InsertColumn(1); },
       "r0c0 r1c0 r2c0 r3c0 | - - - - | r0c1 r1c1 r2c1 r3c1 | r0c2 r1c2 r2c2 r3c2"},
      {"move a column", [](ITable* t) { t->MoveColumn(2, 0); },
       "r0c2 r1c2 r2c2 r3c2 | r0c0 r1c0 r2c0 r3c0 | r0c1 r1c1 r2c1 r3c1"},
      {"move a column beyond the end", [](ITable* t) { t->MoveColumn(0, 5); },
       "r0c1 r1c1 r2c1 r3c1 | r0c2 r1c2 r2c2 r3c2 | r0c0 r1c0 r2c0 r3c0"},
      {"clear", [](ITable* t) { t->Clear(); }, ""},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.fName);
    Fill(fTable.get(), 3, 4);
    c.fChange(fTable.get());
    EXPECT_EQ(Contents(), c.fContents);
    for (int32 col = 0; col < fTable->GetColumnCount(); ++col) EXPECT_EQ(fTable->GetCell(col, 0).fEnabled, 1);
  }
}

TEST_F(TableTest, IndexesOutsideTheTableChangeNothingAndAreReported) {
  const Change changes[] = {
      {"delete row 4", [](ITable* t) { t->DeleteRow(4); }, "CTable::DeleteRow - row out of range"},
      {"delete row -1", [](ITable* t) { t->DeleteRow(-1); }, "CTable::DeleteRow - row out of range"},
      {"insert row 5", [](ITable* t) { t->InsertRow(5); }, "CTable::InsertRow - row out of range"},
      {"move row 7", [](ITable* t) { t->MoveRow(7, 0); }, "CTable::MoveRow - row out of range"},
      {"move a row to -1", [](ITable* t) { t->MoveRow(0, -1); }, "CTable::MoveRow - row out of range"},
      {"delete column 3", [](ITable* t) { t->DeleteColumn(3); }, "CTable::DeleteColumn - column out of range"},
      {"insert column -2", [](ITable* t) { t->InsertColumn(-2); }, "CTable::InsertColumn - column out of range"},
      {"move column 3", [](ITable* t) { t->MoveColumn(3, 0); }, "CTable::MoveColumn - column out of range"},
      {"set cell (3, 0)", [](ITable* t) { t->SetCell(3, 0, TableCell{1, ZmString("x"), 0}); },
       "CTable::SetCell - cell out of range"},
      {"write cell (0, 4)", [](ITable* t) { t->GetCell(0, 4).fText = ZmString("x", ZmString::kNoTranslate); },
       "CTable::GetCell - cell out of range"},
  };
  const std::string before = Contents();
  for (const Change& c : changes) {
    SCOPED_TRACE(c.fName);
    DebugAssertions::Clear();
    c.fChange(fTable.get());
    EXPECT_TRUE(DebugAssertions::WasRaised(c.fContents));
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(fTable->GetRowCount(), 4);
  }
  // The scratch cell does not keep what was written into it.
  EXPECT_TRUE(fTable->GetCell(9, 9).fText.empty());
}

TEST_F(TableTest, SetCellCopiesTheTextAndBothFlags) {
  fTable->SetCell(1, 2, TableCell{1, ZmString("Bold", ZmString::kNoTranslate), 0});
  const TableCell& cell = fTable->GetCell(1, 2);
  EXPECT_EQ(cell.fSelected, 1);
  EXPECT_EQ(cell.fText, WideString("Bold"));
  EXPECT_EQ(cell.fEnabled, 0);
}

TEST_F(TableTest, ATableWithoutColumnsStillCountsItsRows) {
  fTable->Clear();
  EXPECT_EQ(fTable->AddRow(), 0);
  EXPECT_EQ(fTable->AddRow(), 1);
  fTable->DeleteRow(0);
  EXPECT_EQ(fTable->GetRowCount(), 1);
  EXPECT_EQ(fTable->GetColumnCount(), 0);
  // A column added later has a cell for every row.
  fTable->AddColumn();
  fTable->GetCell(0, 0).fText = ZmString("only", ZmString::kNoTranslate);
  EXPECT_EQ(Contents(), "only");
}

TEST_F(TableTest, TheCellsOfTheResourceReadBackAsWritten) {
  fTable->GetCell(2, 3).fSelected = 1;
  fTable->GetCell(0, 1).fEnabled = 0;
  fTable->GetCell(1, 0).fText = ZmString("kListsTestStatusOK");  // a key stays a key
  MemoryStream out;
  Persist(fList.get(), IID_ITABLE, &out);
  InterfacePtr<IControlView> copy = MakeListWidget();
  InterfacePtr<ITable> read(copy, IID_ITABLE);
  MemoryStream in(out.TakeBuffer());
  Persist(copy.get(), IID_ITABLE, &in);
  ASSERT_FALSE(in.HasError());
  EXPECT_EQ(in.GetRemaining(), 0u);
  ASSERT_EQ(read->GetColumnCount(), 3);
  ASSERT_EQ(read->GetRowCount(), 4);
  for (int32 c = 0; c < 3; ++c)
    for (int32 r = 0; r < 4; ++r) {
      const TableCell& a = fTable->GetCell(c, r);
      const TableCell& b = read->GetCell(c, r);
      EXPECT_EQ(a.fText, b.fText);
      EXPECT_EQ(a.fText.IsTranslatable(), b.fText.IsTranslatable());
      EXPECT_EQ(a.fSelected, b.fSelected);
      EXPECT_EQ(a.fEnabled, b.fEnabled);
    }
}

TEST_F(TableTest, ResourceDataThatEndsEarlyLeavesTheTableEmpty) {
  MemoryStream out;
  Persist(fList.get(), IID_ITABLE, &out);
  std::vector<uint8_t> whole = out.TakeBuffer();
  // Counts that promise far more than the data holds.
  MemoryStream promises;
  int32 columns = 1000000, rows = 1000000;
  promises.XferInt32(columns);
  promises.XferInt32(rows);
  const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2));
  for (const std::vector<uint8_t>& bytes : {cut, promises.TakeBuffer(), std::vector<uint8_t>{1, 2}}) {
    MemoryStream in(bytes);
    Persist(fList.get(), IID_ITABLE, &in);
    EXPECT_TRUE(in.HasError());
    EXPECT_EQ(fTable->GetColumnCount(), 0);
    EXPECT_EQ(fTable->GetRowCount(), 0);
  }
}

}  // namespace
}  // namespace liststest
