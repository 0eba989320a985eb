/*
 * Selects, clears and searches cells, whose selected flags live in the table; this object keeps
 * the modes, the anchor, the anchor's last state and a changed flag. Selecting calls run through
 * Selecting, which finds the table, does the work and then sends at most one change message. The
 * range helpers clear the other cells first if asked and then write cell by cell with
 * SetCellState, which moves the anchor along. The Move methods find the outermost selected cell,
 * step from it and select again through Select.
 */
#include "preflightui/legacy/workflow/CTableSelector.h"

#include <algorithm>

#include "host/core/DebugAssert.h"
#include "host/core/ISubject.h"
#include "host/core/IZmStream.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/legacy/workflow/ITable.h"

CREATE_PERSIST_ZMINTERFACE(CTableSelector, kCTableSelectorImpl)

namespace {
bool InRange(int32 index, int32 count) { return index >= 0 && index < count; }

// |index| moved by |step| and kept in 0 .. count - 1.
int32 Stepped(int32 index, int64 step, int32 count) {
  return static_cast<int32>(std::clamp<int64>(index + step, 0, std::max(0, count - 1)));
}
}  // namespace

CTableSelector::CTableSelector(IZmUnknown* boss) : CZmUnknown<ITableSelector>(boss) {}
CTableSelector::~CTableSelector() = default;

// The table is looked up on the same object; a missing one asserts and comes back null, so callers
// must test it.
InterfacePtr<ITable> CTableSelector::QueryTable() const {
  InterfacePtr<ITable> table(this, IID_ITABLE);
  if (!table) ZmAssertFail("table is null...continue and you will crash");
  return table;
}

// The result says whether the changed flag was set, not whether the whole range was written: a
// range that stops part way still returns true if a cell before that changed.
template <class Step>
bool CTableSelector::Selecting(Step select) {
  InterfacePtr<ITable> table = QueryTable();
  if (!table) return false;
  select(table.get());
  // Read before notifying, because NotifyChanged resets the flag.
  const bool changed = fChanged != 0;
  NotifyChanged(true);
  return changed;
}

void CTableSelector::SelectCell(int32 column, int32 row) {
  if (fSelectionEnabled) Select(column, row, true, false, kSelect);
}

// Whole-row mode wins over whole-column mode; the row path ignores the column and the column path
// ignores the row.
bool CTableSelector::Select(int32 column, int32 row, bool clearOthers, bool extend, int32 mode) {
  return Selecting([&](ITable* table) {
    if (fWholeRows) {
      SelectRowRange(table, row, clearOthers, extend, mode);
    } else if (fWholeColumns) {
      SelectColumnRange(table, column, clearOthers, extend, mode);
    } else {
      // Clearing forgets the anchor column: extend from the anchor as it was.
      const int32 anchorColumn = fAnchorColumn, anchorRow = fAnchorRow;
      ClearOthers(table, clearOthers, mode);
      // With no anchor column, an extending call passes -1 and SelectRange falls back to the
      // target cell alone.
      SelectRange(table, extend ? anchorColumn : column, extend ? anchorRow : row, column, row, mode);
    }
  });
}

bool CTableSelector::SelectColumn(int32 column, bool clearOthers, bool extend, int32 mode) {
  return Selecting([&](ITable* table) { SelectColumnRange(table, column, clearOthers, extend, mode); });
}

bool CTableSelector::SelectRow(int32 row, bool clearOthers, bool extend, int32 mode) {
  return Selecting([&](ITable* table) { SelectRowRange(table, row, clearOthers, extend, mode); });
}

// The result of SetCellState is ignored here, so one refusal does not end the pass as it does in
// SelectRange. Nothing is cleared first; inverting flips each cell.
bool CTableSelector::SelectAll(int32 mode) {
  return Selecting([&](ITable* table) {
    for (int32 c = 0; c < table->GetColumnCount(); ++c)
      for (int32 r = 0; r < table->GetRowCount(); ++r) SetCellState(table, c, r, mode);
  });
}

// False for a cell outside the table in either state, so a false answer for one state does not
// prove the other.
bool CTableSelector::IsCellSelected(int32 column, int32 row, int32 state) const {
  if (state == kInvert) {
    ZmAssertFail("inSelect not allowed to be invert at IsCellSelected");
    return false;
  }
  InterfacePtr<ITable> table = QueryTable();
  if (!table || !InRange(column, table->GetColumnCount()) || !InRange(row, table->GetRowCount())) return false;
  const bool selected = table->GetCell(column, row).fSelected != 0;
  return state == kSelected ? selected : !selected;
}

// The flag tells whether the index is a row or a column. A line with no cells is in either state,
// since no cell contradicts it.
bool CTableSelector::IsLineInState(int32 index, int32 state, bool row) const {
  InterfacePtr<ITable> table = QueryTable();
  if (!table) return false;
  const int32 cells = row ? table->GetColumnCount() : table->GetRowCount();
  for (int32 i = 0; i < cells; ++i)
    if (!IsCellSelected(row ? i : index, row ? index : i, state)) return false;
  return true;
}

// Searches strictly after the given index, so a caller starts at -1 and passes each result back
// in. When no line is found the index stays as it was.
bool CTableSelector::NextLineInState(int32& index, int32 state, bool row) const {
  InterfacePtr<ITable> table = QueryTable();
  if (!table) return false;
  const int32 lines = row ? table->GetRowCount() : table->GetColumnCount();
  for (int32 i = std::max(index, -1) + 1; i < lines; ++i) {
    if (IsLineInState(i, state, row)) {
      index = i;
      return true;
    }
  }
  return false;
}

bool CTableSelector::IsRowInState(int32 row, int32 state) const { return IsLineInState(row, state, true); }
bool CTableSelector::IsColumnInState(int32 column, int32 state) const { return IsLineInState(column, state, false); }
bool CTableSelector::NextRowInState(int32& row, int32 state) const { return NextLineInState(row, state, true); }
bool CTableSelector::NextColumnInState(int32& column, int32 state) const {
  return NextLineInState(column, state, false);
}

namespace {
// The first cell in |state| along a scan: |outer| and |inner| run over the
// rows and the columns (row-major) or the other way round, forwards or
// backwards.
template <bool kRowMajor>
bool FindCell(ITable* table, int32& column, int32& row, int32 state, bool fromEnd) {
  const int32 outerCount = kRowMajor ? table->GetRowCount() : table->GetColumnCount();
  const int32 innerCount = kRowMajor ? table->GetColumnCount() : table->GetRowCount();
  for (int32 o = 0; o < outerCount; ++o) {
    for (int32 i = 0; i < innerCount; ++i) {
      // Counting from the end mirrors both indexes, so with 4 rows the scan starts at row 3 and
      // its first hit is the last cell in that order.
      const int32 outer = fromEnd ? outerCount - 1 - o : o;
      const int32 inner = fromEnd ? innerCount - 1 - i : i;
      const int32 c = kRowMajor ? inner : outer;
      const int32 r = kRowMajor ? outer : inner;
      const bool selected = table->GetCell(c, r).fSelected != 0;
      if (selected == (state == ITableSelector::kSelected)) {
        // Written only on a hit; a failed search leaves the caller's values alone.
        column = c;
        row = r;
        return true;
      }
    }
  }
  return false;
}
}  // namespace

bool CTableSelector::LastCellRowMajor(int32& column, int32& row, int32 state) const {
  InterfacePtr<ITable> table = QueryTable();
  return table && FindCell<true>(table.get(), column, row, state, true);
}

bool CTableSelector::FirstCellRowMajor(int32& column, int32& row, int32 state) const {
  InterfacePtr<ITable> table = QueryTable();
  return table && FindCell<true>(table.get(), column, row, state, false);
}

// The scan order matters: with column 0, row 2 and column 3, row 1 selected, the row-major last
// cell is the first of these and the column-major last cell is the second.
bool CTableSelector::LastCellColumnMajor(int32& column, int32& row, int32 state) const {
  InterfacePtr<ITable> table = QueryTable();
  return table && FindCell<false>(table.get(), column, row, state, true);
}

bool CTableSelector::FirstCellColumnMajor(int32& column, int32& row, int32 state) const {
  InterfacePtr<ITable> table = QueryTable();
  return table && FindCell<false>(table.get(), column, row, state, false);
}

// Goes through Select, so the whole-row and whole-column modes hold for moves too. At the table's
// edge the target can be the cell just left; once cleared, it is inverted back to selected.
bool CTableSelector::SelectMoved(int32 column, int32 row, bool clearOthers, bool extend) {
  // Inverting: the others were just cleared, so the cell reached ends selected.
  return Select(column, row, clearOthers, extend, kInvert);
}

// The passed position is output only: it is replaced by the last selected cell in row order and
// then by the cell reached. With rows 1 to 3 selected, a step of 1 reaches row 4. With nothing
// selected it returns false and changes nothing.
bool CTableSelector::MoveDown(int32& column, int32& row, int32 step, bool clearOthers, bool extend) {
  InterfacePtr<ITable> table = QueryTable();
  if (!table || !LastCellRowMajor(column, row, kSelected)) return false;
  row = Stepped(row, step, table->GetRowCount());
  return SelectMoved(column, row, clearOthers, extend);
}

// Starts from the leftmost column with a selected cell. The step is widened before it is negated,
// as the lowest int32 has no positive counterpart.
bool CTableSelector::MoveLeft(int32& column, int32& row, int32 step, bool clearOthers, bool extend) {
  InterfacePtr<ITable> table = QueryTable();
  if (!table || !FirstCellColumnMajor(column, row, kSelected)) return false;
  column = Stepped(column, -static_cast<int64>(step), table->GetColumnCount());
  return SelectMoved(column, row, clearOthers, extend);
}

// Starts from the rightmost column with a selected cell, at the lowest such cell in it.
bool CTableSelector::MoveRight(int32& column, int32& row, int32 step, bool clearOthers, bool extend) {
  InterfacePtr<ITable> table = QueryTable();
  if (!table || !LastCellColumnMajor(column, row, kSelected)) return false;
  column = Stepped(column, step, table->GetColumnCount());
  return SelectMoved(column, row, clearOthers, extend);
}

// Starts from the topmost row with a selected cell, so an upward move leaves from the upper end of
// a block.
bool CTableSelector::MoveUp(int32& column, int32& row, int32 step, bool clearOthers, bool extend) {
  InterfacePtr<ITable> table = QueryTable();
  if (!table || !FirstCellRowMajor(column, row, kSelected)) return false;
  row = Stepped(row, -static_cast<int64>(step), table->GetRowCount());
  return SelectMoved(column, row, clearOthers, extend);
}

bool CTableSelector::IsValidCell(int32 column, int32 row) const {
  InterfacePtr<ITable> table = QueryTable();
  return table && InRange(column, table->GetColumnCount()) && InRange(row, table->GetRowCount());
}

// The outputs are filled in even when the answer is false, so they may then name no cell.
bool CTableSelector::GetAnchor(int32& column, int32& row, int32& lastState) const {
  column = fAnchorColumn;
  row = fAnchorRow;
  lastState = fLastState;
  // An anchor that rows or columns taken out of the table left behind is no
  // cell any more.
  return fAnchorColumn != -1 && fAnchorRow != -1 && IsValidCell(fAnchorColumn, fAnchorRow);
}

// The order of these four flags is the stored layout. The anchor and the changed flag are not
// stored.
void CTableSelector::ReadWrite(IZmStream* stream, ImplementationID) {
  stream->XferBool16(fMultiple);
  stream->XferBool16(fSelectionEnabled);
  stream->XferBool16(fWholeRows);
  stream->XferBool16(fWholeColumns);
}

bool CTableSelector::SetCellState(ITable* table, int32 column, int32 row, int32 mode) {
  if (!table || !InRange(column, table->GetColumnCount()) || !InRange(row, table->GetRowCount())) return false;
  TableCell& cell = table->GetCell(column, row);
  const bool16 selected = mode == kSelect ? 1 : mode == kDeselect ? 0 : (cell.fSelected ? 0 : 1);
  cell.fSelected = selected;
  // The anchor going back to the state it had before its last change.
  if (column == fAnchorColumn && row == fAnchorRow && fLastState == selected) return false;
  // Set without comparing the cell's old flag, so selecting a cell that was already selected can
  // count as a change.
  fChanged = 1;
  fAnchorColumn = column;
  fAnchorRow = row;
  // Holds the opposite of the state just written: 0 after selecting, 1 after deselecting.
  fLastState = selected ? 0 : 1;
  return true;
}

// The corners may come in either order. The first cell SetCellState refuses ends both loops, and
// cells already written keep their new state.
bool CTableSelector::SelectRange(ITable* table, int32 column1, int32 row1, int32 column2, int32 row2, int32 mode) {
  bool result = false;
  if (column1 != -1 && row1 != -1) {
    const int32 top = std::min(row1, row2), bottom = std::max(row1, row2);
    const int32 left = std::min(column1, column2), right = std::max(column1, column2);
    result = true;
    for (int32 r = top; r <= bottom && result; ++r)
      for (int32 c = left; c <= right && result; ++c) result = SetCellState(table, c, r, mode);
  } else {
    result = SetCellState(table, column2, row2, mode);
  }
  // The loops leave the anchor at the bottom right cell, so it is put on the target corner: a
  // range from column 2, row 3 to column 0, row 1 ends anchored at column 0, row 1.
  if (result) {
    fAnchorColumn = column2;
    fAnchorRow = row2;
  }
  return result;
}

bool CTableSelector::SelectRowRange(ITable* table, int32 row, bool clearOthers, bool extend, int32 mode) {
  if (!table) return false;
  const int32 rows = table->GetRowCount();
  // Tested before clearing, so with selection enabled a click below the last row leaves the
  // selection as it was.
  if (fSelectionEnabled && !InRange(row, rows)) return false;
  // Extending needs an anchor row in the table; without one the range is
  // the row itself, so that a whole row is still selected.
  const int32 from = extend && InRange(fAnchorRow, rows) ? fAnchorRow : row;
  ClearOthers(table, clearOthers, mode);
  // Extending from anchor row 2 to row 5 covers rows 2 to 5 and moves the anchor to row 5, where
  // the next extension starts.
  return SelectRange(table, 0, from, table->GetColumnCount() - 1, row, mode);
}

bool CTableSelector::SelectColumnRange(ITable* table, int32 column, bool clearOthers, bool extend, int32 mode) {
  if (!table) return false;
  const int32 columns = table->GetColumnCount();
  if (fSelectionEnabled && !InRange(column, columns)) return false;
  // Taken before clearing, which forgets the anchor column.
  const int32 from = extend && InRange(fAnchorColumn, columns) ? fAnchorColumn : column;
  ClearOthers(table, clearOthers, mode);
  // From anchor column 1 to column 3 in a table of 10 rows, this runs from column 1, row 0 to
  // column 3, row 9.
  return SelectRange(table, from, 0, column, table->GetRowCount() - 1, mode);
}

// Without multiple selection the other cells are cleared even if the caller asked to keep them.
void CTableSelector::ClearOthers(ITable* table, bool clearOthers, int32 mode) {
  if (!table || (fMultiple && !clearOthers)) return;
  // Deselecting reverses the fill: all cells become selected first, so that the target ends as the
  // one left out.
  const bool16 selected = mode == kDeselect ? 1 : 0;
  for (int32 c = 0; c < table->GetColumnCount(); ++c)
    for (int32 r = 0; r < table->GetRowCount(); ++r) table->GetCell(c, r).fSelected = selected;
  // With no anchor column, the next cell written cannot match the old anchor in SetCellState and
  // is taken as a change.
  fAnchorColumn = -1;
  // Clearing counts as a change even when nothing was selected.
  fChanged = 1;
}

void CTableSelector::NotifyChanged(bool notify) {
  if (!notify || !fChanged) return;
  // Reset before the message goes out, so an observer that selects again from its handler starts
  // with a clear flag.
  fChanged = 0;
  InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
  if (subject) subject->Change(kTableSelectionChangedMsg, IID_ITABLESELECTOR, static_cast<ITableSelector*>(this));
}
