// The table selector: whole rows by default, kept in the cells, extended
// from the anchor, moved by the keys within the table, and announced once
// per change on the list widget's subject.
#include <gtest/gtest.h>

#include "host/core/DebugAssert.h"
#include "host/core/IObjectModel.h"
#include "host/core/MemoryStream.h"
#include "tests/lists/ListTestFixture.h"

namespace liststest {
namespace {

const std::vector<std::string> kOneChange{"0x9C01 on 0x9C08"};
const std::vector<std::string> kNoChange{};

class TableSelectorTest : public ListTest {
protected:
  void SetUp() override {
    ListTest::SetUp();
    fList = MakeListWidget();
    fTable = InterfacePtr<ITable>(fList, IID_ITABLE);
    fSelector = InterfacePtr<ITableSelector>(fList, IID_ITABLESELECTOR);
    Fill(fTable.get(), 4, 10);
    Observe(fList.get(), IID_ITABLESELECTOR);
  }
  void HostStopping() override {
    fSelector.reset();
    fTable.reset();
    fList.reset();
    ListTest::HostStopping();
  }
  std::vector<int32> Rows() const {
    std::vector<int32> rows;
    for (int32 row = -1; fSelector->NextRowInState(row, ITableSelector::kSelected);) rows.push_back(row);
    return rows;
  }
  // The selected cells as "(column, row)", row by row.
  std::string Cells() const {
    std::string cells;
    for (int32 r = 0; r < fTable->GetRowCount(); ++r)
      for (int32 c = 0; c < fTable->GetColumnCount(); ++c)
        if (fTable->GetCell(c, r).fSelected) cells += "(" + std::to_string(c) + ", " + std::to_string(r) + ")";
    return cells;
  }
  // A click on a row: what the list view does.
  bool Click(int32 row, bool control = false, bool shift = false) {
    return fSelector->SelectRow(row, !control, shift, ITableSelector::kInvert);
  }

  InterfacePtr<IControlView> fList;
  InterfacePtr<ITable> fTable;
  InterfacePtr<ITableSelector> fSelector;
};

TEST_F(TableSelectorTest, StartsWithWholeSingleRowsAndNoAnchor) {
  EXPECT_EQ(fSelector->GetSelectionEnabled(), 1);
  EXPECT_EQ(fSelector->GetWholeRows(), 1);
  EXPECT_EQ(fSelector->GetMultiple(), 0);
  EXPECT_EQ(fSelector->GetWholeColumns(), 0);
  int32 column = 0, row = 0, lastState = 0;
  EXPECT_FALSE(fSelector->GetAnchor(column, row, lastState));
  EXPECT_EQ(column, -1);
  EXPECT_EQ(row, -1);
  EXPECT_EQ(lastState, 2);
}

TEST_F(TableSelectorTest, AClickSelectsTheWholeRowAndShiftExtendsFromTheAnchor) {
  fTable->GetCell(3, 1).fSelected = 1;  // something else selected before
  EXPECT_TRUE(fSelector->Select(2, 5, true, false, ITableSelector::kInvert));
  EXPECT_EQ(Cells(), "(0, 5)(1, 5)(2, 5)(3, 5)");
  EXPECT_EQ(TakeLog(), kOneChange);
  int32 column = 0, row = 0, lastState = 0;
  EXPECT_TRUE(fSelector->GetAnchor(column, row, lastState));
  EXPECT_EQ(column, 3);
  EXPECT_EQ(row, 5);

  EXPECT_TRUE(fSelector->Select(0, 8, true, true, ITableSelector::kInvert));
  EXPECT_EQ(Rows(), (std::vector<int32>{5, 6, 7, 8}));
  EXPECT_EQ(TakeLog(), kOneChange);
  // The anchor moved to the row reached: the next extension runs from there.
  EXPECT_TRUE(Click(6, false, true));
  EXPECT_EQ(Rows(), (std::vector<int32>{6, 7, 8}));
}

TEST_F(TableSelectorTest, APlainClickAlwaysNotifies) {
  EXPECT_TRUE(Click(3));
  EXPECT_EQ(TakeLog(), kOneChange);
  EXPECT_TRUE(Click(3));  // the same row again
  EXPECT_EQ(Rows(), std::vector<int32>{3});
  EXPECT_EQ(TakeLog(), kOneChange);
}

TEST_F(TableSelectorTest, ControlTogglesARowOnlyWithMultipleSelection) {
  Click(2);
  EXPECT_TRUE(Click(6, true));  // single selection: a plain click
  EXPECT_EQ(Rows(), std::vector<int32>{6});

  fSelector->SetMultiple(1);
  Click(2, true);
  Click(4, true);
  EXPECT_EQ(Rows(), (std::vector<int32>{2, 4, 6}));
  Click(4, true);  // toggles it off, keeps the others
  EXPECT_EQ(Rows(), (std::vector<int32>{2, 6}));
  Click(8);  // without control the others go
  EXPECT_EQ(Rows(), std::vector<int32>{8});
}

TEST_F(TableSelectorTest, InvertingTheAnchorCellDeselectsItSilently) {
  fSelector->SetWholeRows(0);
  fSelector->SetMultiple(1);
  fSelector->SelectCell(1, 1);
  EXPECT_EQ(Cells(), "(1, 1)");
  TakeLog();
  EXPECT_FALSE(fSelector->Select(1, 1, false, false, ITableSelector::kInvert));
  EXPECT_EQ(Cells(), "");
  EXPECT_EQ(TakeLog(), kNoChange);
  // Selecting it again is a change.
  EXPECT_TRUE(fSelector->Select(1, 1, false, false, ITableSelector::kSelect));
  EXPECT_EQ(Cells(), "(1, 1)");
  EXPECT_EQ(TakeLog(), kOneChange);
}

// The keys' moves, from a selected row (or cell) to where they end.
struct Move {
  const char* fName;
  bool fWholeRows;
  int32 fColumn, fRow;  // the cell selected first; -1: nothing selected
  enum Direction { kUp, kDown, kLeft, kRight } fDirection;
  int32 fStep;
  bool fChanged;
  const char* fCells;
};
const Move kMoves[] = {
    {"down one", true, 0, 3, Move::kDown, 1, true, "(0, 4)(1, 4)(2, 4)(3, 4)"},
    {"up one", true, 0, 3, Move::kUp, 1, true, "(0, 2)(1, 2)(2, 2)(3, 2)"},
    {"down a page", true, 0, 3, Move::kDown, 4, true, "(0, 7)(1, 7)(2, 7)(3, 7)"},
    {"down past the end stops at the last row", true, 0, 7, Move::kDown, 7, true, "(0, 9)(1, 9)(2, 9)(3, 9)"},
    {"down from the last row keeps it", true, 0, 9, Move::kDown, 1, true, "(0, 9)(1, 9)(2, 9)(3, 9)"},
    {"up from row 0 keeps it", true, 0, 0, Move::kUp, 1, true, "(0, 0)(1, 0)(2, 0)(3, 0)"},
    {"up a page past the top stops at row 0", true, 0, 2, Move::kUp, 7, true, "(0, 0)(1, 0)(2, 0)(3, 0)"},
    {"left keeps the row whole", true, 0, 5, Move::kLeft, 1, true, "(0, 5)(1, 5)(2, 5)(3, 5)"},
    {"right from a cell", false, 1, 4, Move::kRight, 1, true, "(2, 4)"},
    {"right from the last column stays", false, 3, 4, Move::kRight, 1, true, "(3, 4)"},
    {"left from column 0 stays", false, 0, 4, Move::kLeft, 1, true, "(0, 4)"},
    {"down from a cell keeps its column", false, 2, 4, Move::kDown, 2, true, "(2, 6)"},
    {"nothing selected: no move", true, -1, -1, Move::kDown, 1, false, ""},
};

TEST_F(TableSelectorTest, TheKeysMoveWithinTheTable) {
  for (const Move& m : kMoves) {
    SCOPED_TRACE(m.fName);
    Fill(fTable.get(), 4, 10);
    fSelector->SetWholeRows(m.fWholeRows);
    if (m.fRow >= 0) fSelector->Select(m.fColumn, m.fRow, true, false, ITableSelector::kSelect);
    TakeLog();
    int32 column = -7, row = -7;
    bool changed = false;
    switch (m.fDirection) {
      case Move::kUp: changed = fSelector->MoveUp(column, row, m.fStep, true, false); break;
      case Move::kDown: changed = fSelector->MoveDown(column, row, m.fStep, true, false); break;
      case Move::kLeft: changed = fSelector->MoveLeft(column, row, m.fStep, true, false); break;
      case Move::kRight: changed = fSelector->MoveRight(column, row, m.fStep, true, false); break;
    }
    EXPECT_EQ(changed, m.fChanged);
    EXPECT_EQ(Cells(), m.fCells);
    EXPECT_EQ(TakeLog(), m.fChanged ? kOneChange : kNoChange);
  }
}

TEST_F(TableSelectorTest, ScansFindTheFirstAndLastCellsInEitherOrder) {
  fSelector->SetWholeRows(0);
  fSelector->SetMultiple(1);
  fSelector->Select(3, 2, false, false, ITableSelector::kSelect);
  fSelector->Select(0, 6, false, false, ITableSelector::kSelect);
  struct Scan {
    const char* fName;
    bool (ITableSelector::*fScan)(int32&, int32&, int32) const;
    int32 fColumn, fRow;
  };
  const Scan scans[] = {
      {"first row-major", &ITableSelector::FirstCellRowMajor, 3, 2},
      {"last row-major", &ITableSelector::LastCellRowMajor, 0, 6},
      {"first column-major", &ITableSelector::FirstCellColumnMajor, 0, 6},
      {"last column-major", &ITableSelector::LastCellColumnMajor, 3, 2},
  };
  for (const Scan& s : scans) {
    SCOPED_TRACE(s.fName);
    int32 column = -1, row = -1;
    EXPECT_TRUE((fSelector.get()->*s.fScan)(column, row, ITableSelector::kSelected));
    EXPECT_EQ(column, s.fColumn);
    EXPECT_EQ(row, s.fRow);
  }
  int32 column = -1, row = -1;
  EXPECT_TRUE(fSelector->FirstCellRowMajor(column, row, ITableSelector::kNotSelected));
  EXPECT_EQ(column, 0);
  EXPECT_EQ(row, 0);
  column = -1;
  EXPECT_FALSE(fSelector->NextColumnInState(column, ITableSelector::kSelected));
  EXPECT_TRUE(fSelector->NextColumnInState(column, ITableSelector::kNotSelected));
  EXPECT_EQ(column, 1);
}

TEST_F(TableSelectorTest, SelectAllAppliesTheModeToEveryCell) {
  EXPECT_TRUE(fSelector->SelectAll(ITableSelector::kSelect));
  EXPECT_EQ(Rows().size(), 10u);
  EXPECT_TRUE(fSelector->IsColumnInState(2, ITableSelector::kSelected));
  fSelector->SelectAll(ITableSelector::kInvert);
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(fSelector->IsRowInState(4, ITableSelector::kNotSelected));
  fSelector->SelectAll(ITableSelector::kInvert);
  fSelector->SelectAll(ITableSelector::kDeselect);
  EXPECT_EQ(Cells(), "");
}

TEST_F(TableSelectorTest, WholeColumnsSelectAndExtendAcrossColumns) {
  fSelector->SetWholeRows(0);
  fSelector->SetWholeColumns(1);
  fSelector->Select(1, 4, true, false, ITableSelector::kInvert);
  EXPECT_TRUE(fSelector->IsColumnInState(1, ITableSelector::kSelected));
  EXPECT_TRUE(fSelector->IsColumnInState(0, ITableSelector::kNotSelected));
  fSelector->Select(3, 0, true, true, ITableSelector::kInvert);
  for (int32 c : {1, 2, 3}) EXPECT_TRUE(fSelector->IsColumnInState(c, ITableSelector::kSelected)) << c;
  EXPECT_TRUE(fSelector->IsColumnInState(0, ITableSelector::kNotSelected));
  EXPECT_TRUE(fSelector->SelectColumn(0, true, false, ITableSelector::kSelect));
  EXPECT_EQ(Cells().size(), std::string("(0, 0)").size() * 10);
}

TEST_F(TableSelectorTest, SingleCellsExtendFromTheAnchorCell) {
  fSelector->SetWholeRows(0);
  fSelector->SelectCell(1, 1);
  fSelector->Select(2, 3, true, true, ITableSelector::kSelect);
  EXPECT_EQ(Cells(), "(1, 1)(2, 1)(1, 2)(2, 2)(1, 3)(2, 3)");
  fSelector->SetSelectionEnabled(0);
  fSelector->SelectCell(0, 0);  // refused while selection is off
  EXPECT_EQ(Cells(), "(1, 1)(2, 1)(1, 2)(2, 2)(1, 3)(2, 3)");
}

TEST_F(TableSelectorTest, ShiftWithoutAnAnchorStillSelectsAWholeRow) {
  EXPECT_TRUE(Click(4, false, true));
  EXPECT_EQ(Rows(), std::vector<int32>{4});
  EXPECT_EQ(Cells(), "(0, 4)(1, 4)(2, 4)(3, 4)");
}

// Rows that do not exist: refused, the selection kept, nothing announced.
TEST_F(TableSelectorTest, RowsOutsideTheTableAreRefused) {
  Click(2);
  TakeLog();
  for (int32 row : {10, 99, -1}) {
    SCOPED_TRACE(row);
    EXPECT_FALSE(Click(row));
    EXPECT_FALSE(fSelector->Select(0, row, true, false, ITableSelector::kSelect));
    fSelector->SelectCell(0, row);
    EXPECT_EQ(Rows(), std::vector<int32>{2});
    EXPECT_EQ(TakeLog(), kNoChange);
    EXPECT_FALSE(fSelector->IsValidCell(0, row));
    EXPECT_FALSE(fSelector->IsRowInState(row, ITableSelector::kSelected));
  }
  EXPECT_FALSE(fSelector->IsValidCell(4, 0));
  EXPECT_TRUE(fSelector->IsValidCell(3, 9));
}

TEST_F(TableSelectorTest, AnEmptyTableSelectsNothing) {
  fTable->Clear();
  int32 column = 0, row = 0;
  EXPECT_FALSE(Click(0));
  EXPECT_FALSE(fSelector->MoveDown(column, row, 1, true, false));
  EXPECT_FALSE(fSelector->MoveUp(column, row, 1, true, false));
  EXPECT_FALSE(fSelector->Select(-1, -1, true, false, ITableSelector::kInvert));  // End on an empty list
  EXPECT_FALSE(fSelector->SelectAll(ITableSelector::kSelect));
  EXPECT_TRUE(fSelector->IsRowInState(0, ITableSelector::kSelected));  // no columns: every cell of it is
  row = -1;
  EXPECT_FALSE(fSelector->NextRowInState(row, ITableSelector::kSelected));
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(TableSelectorTest, ATableChangedUnderTheSelectionKeepsItInside) {
  Click(7);
  Click(9, false, true);  // rows 7 to 9, the anchor on row 9
  fTable->DeleteRow(9);
  fTable->DeleteRow(8);
  EXPECT_EQ(Rows(), std::vector<int32>{7});
  int32 column = 0, row = 0, lastState = 0;
  EXPECT_FALSE(fSelector->GetAnchor(column, row, lastState));  // its row is gone
  // Extending from an anchor that is gone runs from the row itself.
  EXPECT_TRUE(Click(3, false, true));
  EXPECT_EQ(Rows(), std::vector<int32>{3});
  EXPECT_TRUE(fSelector->MoveDown(column, row, 50, true, false));
  EXPECT_EQ(row, 7);
  EXPECT_EQ(Rows(), std::vector<int32>{7});

  fTable->Clear();
  Fill(fTable.get(), 2, 3);  // a new table under the same selector
  EXPECT_FALSE(fSelector->GetAnchor(column, row, lastState));
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(Click(2));
  EXPECT_EQ(Cells(), "(0, 2)(1, 2)");
}

TEST_F(TableSelectorTest, StateQueriesTakeSelectedOrNotSelected) {
  Click(1);
  EXPECT_TRUE(fSelector->IsCellSelected(0, 1, ITableSelector::kSelected));
  EXPECT_FALSE(fSelector->IsCellSelected(0, 1, ITableSelector::kNotSelected));
  EXPECT_TRUE(fSelector->IsCellSelected(0, 2, ITableSelector::kNotSelected));
  DebugAssertions::Clear();
  EXPECT_FALSE(fSelector->IsCellSelected(0, 1, ITableSelector::kInvert));
  EXPECT_TRUE(DebugAssertions::WasRaised("inSelect not allowed to be invert at IsCellSelected"));
}

TEST_F(TableSelectorTest, ASelectorWithoutATableSaysSoAndDoesNothing) {
  InterfacePtr<ITableSelector> lonely(static_cast<ITableSelector*>(::CreateObject(kSelectorWithoutTableBoss, IID_ITABLESELECTOR)));
  ASSERT_TRUE(lonely);
  int32 column = 0, row = 0;
  DebugAssertions::Clear();
  EXPECT_FALSE(lonely->SelectRow(0, true, false, ITableSelector::kInvert));
  EXPECT_FALSE(lonely->MoveDown(column, row, 1, true, false));
  EXPECT_FALSE(lonely->IsValidCell(0, 0));
  EXPECT_TRUE(DebugAssertions::WasRaised("table is null...continue and you will crash"));
}

TEST_F(TableSelectorTest, TheFlagsComeFromTheResourceInTheirOrder) {
  MemoryStream out;
  for (int16 flag : {int16{1}, int16{0}, int16{0}, int16{1}}) out.XferInt16(flag);  // multiple, enabled, rows, columns
  MemoryStream in(out.TakeBuffer());
  Persist(fList.get(), IID_ITABLESELECTOR, &in);
  EXPECT_EQ(fSelector->GetMultiple(), 1);
  EXPECT_EQ(fSelector->GetSelectionEnabled(), 0);
  EXPECT_EQ(fSelector->GetWholeRows(), 0);
  EXPECT_EQ(fSelector->GetWholeColumns(), 1);
  EXPECT_EQ(in.GetRemaining(), 0u);
}

}  // namespace
}  // namespace liststest
