// ITable: the cells of a multi-column list, column by column, every column
// with the same number of cells. A cell is addressed by (column, row), both
// zero-based. The list's panel controllers fill it; the list view draws it;
// the selector keeps the selection in the cells' selected flags.
//
// Indexes outside the table raise a debug assertion and change nothing;
// GetCell then answers a scratch cell that belongs to no row.
#pragma once

#include "host/core/IZmUnknown.h"
#include "preflightui/legacy/workflow/S4SPMultiColumnListIDs.h"
#include "preflightui/legacy/workflow/TableCell.h"

class ITable : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ITABLE };

  // Appends a default cell to every column; the new row's index.
  virtual int32 AddRow() = 0;
  // Removes the row's cell from every column (the count drops by one also
  // when there are no columns).
  virtual void DeleteRow(int32 row) = 0;
  // A default cell at |row| (0 to the row count) in every column.
  virtual void InsertRow(int32 row) = 0;
  // In every column: takes the cell out at |from| and inserts it at |to|,
  // or appends it when |to| is at or beyond the end.
  virtual void MoveRow(int32 from, int32 to) = 0;

  // Appends a column of default cells; its index.
  virtual int32 AddColumn() = 0;
  virtual void DeleteColumn(int32 column) = 0;
  virtual void InsertColumn(int32 column) = 0;
  virtual void MoveColumn(int32 from, int32 to) = 0;

  // The cell itself, for reading and writing.
  virtual TableCell& GetCell(int32 column, int32 row) = 0;
  // Copies the text and both flags into the cell.
  virtual void SetCell(int32 column, int32 row, const TableCell& cell) = 0;

  virtual int32 GetRowCount() const = 0;
  virtual int32 GetColumnCount() const = 0;
  // No columns and no rows.
  virtual void Clear() = 0;

protected:
  ~ITable() override = default;
};
