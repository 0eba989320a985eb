// The cell table of a multi-column list (on the list widget). Its cells may
// come with the widget's resource, as a list box's items do; the panels fill
// and clear it at run time.
#pragma once

#include <vector>

#include "host/core/CZmUnknown.h"
#include "preflightui/legacy/workflow/ITable.h"

class CTable : public CZmUnknown<ITable> {
public:
  explicit CTable(IZmUnknown* boss);
  ~CTable() override;

  int32 AddRow() override;
  void DeleteRow(int32 row) override;
  void InsertRow(int32 row) override;
  void MoveRow(int32 from, int32 to) override;
  int32 AddColumn() override;
  void DeleteColumn(int32 column) override;
  void InsertColumn(int32 column) override;
  void MoveColumn(int32 from, int32 to) override;
  TableCell& GetCell(int32 column, int32 row) override;
  void SetCell(int32 column, int32 row, const TableCell& cell) override;
  int32 GetRowCount() const override { return fRowCount; }
  int32 GetColumnCount() const override { return static_cast<int32>(fColumns.size()); }
  void Clear() override;

  // The cells in the resource: column count, row count (int32), then row by
  // row each cell's selected flag (int16), text (ZmString) and enabled flag
  // (int16). Data that ends early leaves the table empty.
  void ReadWrite(IZmStream* stream, ImplementationID implementation);

private:
  bool IsRow(int32 row) const { return row >= 0 && row < fRowCount; }
  bool IsColumn(int32 column) const { return column >= 0 && column < GetColumnCount(); }

  std::vector<std::vector<TableCell>> fColumns;
  int32 fRowCount = 0;
  TableCell fScratch;  // what GetCell answers for a cell outside the table
};
