// ITableSelector: the selection of a multi-column list. It lives on the list
// widget beside the table (ITable) and keeps the selection in the cells
// themselves; after a change it broadcasts kTableSelectionChangedMsg on
// IID_ITABLESELECTOR through the widget's subject.
//
// The anchor is the last cell whose state changed; extending a selection
// runs from it. By default a selection takes whole rows, one at a time.
#pragma once

#include "host/core/IZmUnknown.h"
#include "preflightui/legacy/workflow/S4SPMultiColumnListIDs.h"

class ITable;
class IZmStream;

class ITableSelector : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ITABLESELECTOR };

  // What a selection does to the cells it takes.
  enum Mode : int32 { kSelect = 0, kDeselect = 1, kInvert = 2 };
  // What the state queries ask for (kInvert is not a state).
  enum State : int32 { kSelected = 0, kNotSelected = 1 };

  // Select (column, row, clear others, no extension, select) while selection
  // is enabled.
  virtual void SelectCell(int32 column, int32 row) = 0;
  // The operations that select answer whether any cell changed, and notify.
  virtual bool Select(int32 column, int32 row, bool clearOthers, bool extend, int32 mode) = 0;
  virtual bool SelectColumn(int32 column, bool clearOthers, bool extend, int32 mode) = 0;
  virtual bool SelectRow(int32 row, bool clearOthers, bool extend, int32 mode) = 0;
  virtual bool SelectAll(int32 mode) = 0;

  // Every cell of the row (column) in |state|; true for a table without
  // columns (rows).
  virtual bool IsRowInState(int32 row, int32 state) const = 0;
  virtual bool IsColumnInState(int32 column, int32 state) const = 0;
  virtual bool IsCellSelected(int32 column, int32 row, int32 state) const = 0;
  // Moves |row| (|column|) on to the next one wholly in |state|; false when
  // there is none.
  virtual bool NextRowInState(int32& row, int32 state) const = 0;
  virtual bool NextColumnInState(int32& column, int32 state) const = 0;
  // The last or first cell in |state|, rows outside and columns inside
  // (row-major) or the other way round (column-major).
  virtual bool LastCellRowMajor(int32& column, int32& row, int32 state) const = 0;
  virtual bool FirstCellRowMajor(int32& column, int32& row, int32 state) const = 0;
  virtual bool LastCellColumnMajor(int32& column, int32& row, int32 state) const = 0;
  virtual bool FirstCellColumnMajor(int32& column, int32& row, int32 state) const = 0;

  // Moves the selection by |step| rows or columns from its last (down,
  // right) or first (up, left) cell, kept inside the table, and selects the
  // cell it reaches, which |column| and |row| then name. False when nothing
  // was selected.
  virtual bool MoveDown(int32& column, int32& row, int32 step, bool clearOthers, bool extend) = 0;
  virtual bool MoveLeft(int32& column, int32& row, int32 step, bool clearOthers, bool extend) = 0;
  virtual bool MoveRight(int32& column, int32& row, int32 step, bool clearOthers, bool extend) = 0;
  virtual bool MoveUp(int32& column, int32& row, int32 step, bool clearOthers, bool extend) = 0;

  // Both indexes non-negative and inside the table.
  virtual bool IsValidCell(int32 column, int32 row) const = 0;
  // The anchor and the opposite of its last new state; false when there is
  // no anchor cell in the table.
  virtual bool GetAnchor(int32& column, int32& row, int32& lastState) const = 0;

  virtual bool16 GetSelectionEnabled() const = 0;
  virtual void SetSelectionEnabled(bool16 enabled) = 0;
  virtual bool16 GetWholeRows() const = 0;
  virtual void SetWholeRows(bool16 wholeRows) = 0;
  virtual bool16 GetMultiple() const = 0;
  virtual void SetMultiple(bool16 multiple) = 0;
  virtual bool16 GetWholeColumns() const = 0;
  virtual void SetWholeColumns(bool16 wholeColumns) = 0;

  // The four flags in the widget's resource: multiple, selection enabled,
  // whole rows, whole columns (16-bit each).
  virtual void ReadWrite(IZmStream* stream, ImplementationID implementation) = 0;

  // The steps the operations above are made of; each works on |table|.
  // One cell; false when it is not in the table or is the anchor going back
  // to the state it had before its last change.
  virtual bool SetCellState(ITable* table, int32 column, int32 row, int32 mode) = 0;
  // Row by row from the smaller row, each from the smaller column, stopping
  // at the first cell that does not change; only the second corner when the
  // first is not set (-1).
  virtual bool SelectRange(ITable* table, int32 column1, int32 row1, int32 column2, int32 row2, int32 mode) = 0;
  virtual bool SelectRowRange(ITable* table, int32 row, bool clearOthers, bool extend, int32 mode) = 0;
  virtual bool SelectColumnRange(ITable* table, int32 column, bool clearOthers, bool extend, int32 mode) = 0;
  // Deselects (kSelect, kInvert) or selects (kDeselect) every cell and forgets
  // the anchor column, unless multiple selection keeps the others.
  virtual void ClearOthers(ITable* table, bool clearOthers, int32 mode) = 0;
  // Broadcasts the change when |notify| and some cell changed since the last
  // broadcast.
  virtual void NotifyChanged(bool notify) = 0;

protected:
  ~ITableSelector() override = default;
};
