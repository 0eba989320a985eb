/*
 * Stores the cells column by column, as fColumns[column][row], with the row count kept apart so
 * that rows can be added before there are columns. Every column must hold exactly fRowCount cells:
 * row changes go through all columns and new columns start at that length. Edits with a bad index
 * assert and leave the table as it was. The selector keeps its selection in these same cells,
 * through GetCell.
 */
#include "preflightui/legacy/workflow/CTable.h"

#include "host/core/DebugAssert.h"
#include "host/core/IZmStream.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

CREATE_PERSIST_ZMINTERFACE(CTable, kCTableImpl)

namespace {
// The target index counts after the element is taken out: moving 0 to 2 in A B C D gives B C A D.
// A target past the end appends.
template <class T>
void MoveElement(std::vector<T>& items, int32 from, int32 to) {
  T item = std::move(items[from]);
  items.erase(items.begin() + from);
  if (to >= static_cast<int32>(items.size())) items.push_back(std::move(item));
  else items.insert(items.begin() + to, std::move(item));
}
}  // namespace

CTable::CTable(IZmUnknown* boss) : CZmUnknown<ITable>(boss) {}
CTable::~CTable() = default;

// Returns the index of the new row, which is the count before it was added.
int32 CTable::AddRow() {
  for (std::vector<TableCell>& column : fColumns) column.emplace_back();
  return fRowCount++;
}

void CTable::DeleteRow(int32 row) {
  if (!IsRow(row)) {
    ZmAssertFail("CTable::DeleteRow - row out of range");
    return;
  }
  for (std::vector<TableCell>& column : fColumns) column.erase(column.begin() + row);
  --fRowCount;
}

// A row equal to the count is allowed and appends.
void CTable::InsertRow(int32 row) {
  if (row < 0 || row > fRowCount) {
    ZmAssertFail("CTable::InsertRow - row out of range");
    return;
  }
  for (std::vector<TableCell>& column : fColumns) column.emplace(column.begin() + row);
  ++fRowCount;
}

void CTable::MoveRow(int32 from, int32 to) {
  if (!IsRow(from) || to < 0) {
    ZmAssertFail("CTable::MoveRow - row out of range");
    return;
  }
  for (std::vector<TableCell>& column : fColumns) MoveElement(column, from, to);
}

int32 CTable::AddColumn() {
  fColumns.emplace_back(static_cast<size_t>(fRowCount));
  return GetColumnCount() - 1;
}

void CTable::DeleteColumn(int32 column) {
  if (!IsColumn(column)) {
    ZmAssertFail("CTable::DeleteColumn - column out of range");
    return;
  }
  fColumns.erase(fColumns.begin() + column);
}

void CTable::InsertColumn(int32 column) {
  if (column < 0 || column > GetColumnCount()) {
    ZmAssertFail("CTable::InsertColumn - column out of range");
    return;
  }
  fColumns.emplace(fColumns.begin() + column, static_cast<size_t>(fRowCount));
}

void CTable::MoveColumn(int32 from, int32 to) {
  if (!IsColumn(from) || to < 0) {
    ZmAssertFail("CTable::MoveColumn - column out of range");
    return;
  }
  MoveElement(fColumns, from, to);
}

// The reference points into the column's storage, so adding or removing rows or columns can
// invalidate it. A bad index gets the shared scratch cell, reset each time so that earlier writes
// to it do not show.
TableCell& CTable::GetCell(int32 column, int32 row) {
  if (!IsColumn(column) || !IsRow(row)) {
    ZmAssertFail("CTable::GetCell - cell out of range");
    fScratch = TableCell();
    return fScratch;
  }
  return fColumns[column][row];
}

void CTable::SetCell(int32 column, int32 row, const TableCell& cell) {
  if (!IsColumn(column) || !IsRow(row)) {
    ZmAssertFail("CTable::SetCell - cell out of range");
    return;
  }
  TableCell& target = fColumns[column][row];
  target.fSelected = cell.fSelected;
  target.fText = cell.fText;
  target.fEnabled = cell.fEnabled;
}

void CTable::Clear() {
  fColumns.clear();
  fRowCount = 0;
}

void CTable::ReadWrite(IZmStream* stream, ImplementationID) {
  int32 columns = GetColumnCount();
  int32 rows = fRowCount;
  stream->XferInt32(columns);
  stream->XferInt32(rows);
  if (stream->IsWriting()) {
    for (int32 r = 0; r < rows; ++r)
      for (int32 c = 0; c < columns; ++c) {
        TableCell& cell = fColumns[c][r];
        stream->XferBool16(cell.fSelected);
        stream->XferZmString(cell.fText);
        stream->XferBool16(cell.fEnabled);
      }
    return;
  }
  // Emptied before the checks, so that a failed read leaves no old cells behind.
  Clear();
  if (stream->HasError() || columns < 0 || rows < 0) return;
  // Read row by row before making anything, so that counts the data does not
  // hold never allocate.
  std::vector<TableCell> cells;
  // The product is taken in 64 bits: 100000 columns by 100000 rows would overflow an int32.
  for (int64 n = 0; n < static_cast<int64>(columns) * rows && !stream->HasError(); ++n) {
    TableCell cell;
    stream->XferBool16(cell.fSelected);
    stream->XferZmString(cell.fText);
    stream->XferBool16(cell.fEnabled);
    if (!stream->HasError()) cells.push_back(std::move(cell));
  }
  if (stream->HasError()) return;
  // Reached only after every cell was read, so the list holds exactly columns x rows of them.
  fColumns.assign(static_cast<size_t>(columns), std::vector<TableCell>(static_cast<size_t>(rows)));
  fRowCount = rows;
  // Turns the stream's row order into column storage: with 3 columns, column 2 of row 1 is item 5.
  for (int32 r = 0; r < rows; ++r)
    for (int32 c = 0; c < columns; ++c) fColumns[c][r] = std::move(cells[static_cast<size_t>(r) * columns + c]);
}
