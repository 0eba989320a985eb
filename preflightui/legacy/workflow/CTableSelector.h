// The selection of a multi-column list (on the list widget, beside CTable).
// Its four flags come from the widget's resource.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/InterfacePtr.h"
#include "preflightui/legacy/workflow/ITableSelector.h"

// Keeps the selection of a list in the cells of the table on the same widget, so that beside its
// settings it holds just an anchor, a last state and a changed mark. A selecting call goes through
// Selecting, which fetches the table, runs a step such as SelectRange or ClearOthers on it and
// then notifies. The steps are public too and take the table as an argument, so several can run
// before one NotifyChanged.
class CTableSelector : public CZmUnknown<ITableSelector> {
public:
  explicit CTableSelector(IZmUnknown* boss);
  ~CTableSelector() override;

  void SelectCell(int32 column, int32 row) override;
  bool Select(int32 column, int32 row, bool clearOthers, bool extend, int32 mode) override;
  bool SelectColumn(int32 column, bool clearOthers, bool extend, int32 mode) override;
  bool SelectRow(int32 row, bool clearOthers, bool extend, int32 mode) override;
  bool SelectAll(int32 mode) override;

  bool IsRowInState(int32 row, int32 state) const override;
  bool IsColumnInState(int32 column, int32 state) const override;
  bool IsCellSelected(int32 column, int32 row, int32 state) const override;
  // |row| is both input and result: the search goes on after the row passed in, so feeding each
  // answer back walks the matching rows.
  bool NextRowInState(int32& row, int32 state) const override;
  bool NextColumnInState(int32& column, int32 state) const override;
  // The two scan orders can end on different cells. With (2, 0) and (0, 1) in the state, the last
  // cell row-major is (0, 1), since row 1 comes later, but column-major it is (2, 0).
  bool LastCellRowMajor(int32& column, int32& row, int32 state) const override;
  bool FirstCellRowMajor(int32& column, int32& row, int32 state) const override;
  bool LastCellColumnMajor(int32& column, int32& row, int32 state) const override;
  bool FirstCellColumnMajor(int32& column, int32& row, int32 state) const override;

  bool MoveDown(int32& column, int32& row, int32 step, bool clearOthers, bool extend) override;
  bool MoveLeft(int32& column, int32& row, int32 step, bool clearOthers, bool extend) override;
  bool MoveRight(int32& column, int32& row, int32 step, bool clearOthers, bool extend) override;
  bool MoveUp(int32& column, int32& row, int32 step, bool clearOthers, bool extend) override;

  bool IsValidCell(int32 column, int32 row) const override;
  bool GetAnchor(int32& column, int32& row, int32& lastState) const override;

  bool16 GetSelectionEnabled() const override { return fSelectionEnabled; }
  void SetSelectionEnabled(bool16 enabled) override { fSelectionEnabled = enabled; }
  bool16 GetWholeRows() const override { return fWholeRows; }
  void SetWholeRows(bool16 wholeRows) override { fWholeRows = wholeRows; }
  bool16 GetMultiple() const override { return fMultiple; }
  // Like the other flag setters, this stores the value and touches no cell: turning multiple
  // selection off leaves cells already selected as they are and broadcasts nothing.
  void SetMultiple(bool16 multiple) override { fMultiple = multiple; }
  bool16 GetWholeColumns() const override { return fWholeColumns; }
  void SetWholeColumns(bool16 wholeColumns) override { fWholeColumns = wholeColumns; }

  void ReadWrite(IZmStream* stream, ImplementationID implementation) override;

  bool SetCellState(ITable* table, int32 column, int32 row, int32 mode) override;
  bool SelectRange(ITable* table, int32 column1, int32 row1, int32 column2, int32 row2, int32 mode) override;
  bool SelectRowRange(ITable* table, int32 row, bool clearOthers, bool extend, int32 mode) override;
  bool SelectColumnRange(ITable* table, int32 column, bool clearOthers, bool extend, int32 mode) override;
  void ClearOthers(ITable* table, bool clearOthers, int32 mode) override;
  void NotifyChanged(bool notify) override;

private:
  // The table on the same widget, or null with the assertion.
  InterfacePtr<ITable> QueryTable() const;
  // Runs |select| on the table, then notifies; whether any cell changed.
  template <class Step>
  bool Selecting(Step select);
  // A row (|row|) or a column wholly in |state| (true without cells), and
  // the next one after |index|.
  bool IsLineInState(int32 index, int32 state, bool row) const;
  bool NextLineInState(int32& index, int32 state, bool row) const;
  // Select on the cell a move reached.
  bool SelectMoved(int32 column, int32 row, bool clearOthers, bool extend);

  // -1 lies below the zero-based indexes, so a new selector has no anchor cell.
  int32 fAnchorColumn = -1;
  int32 fAnchorRow = -1;
  bool16 fSelectionEnabled = 1;
  bool16 fWholeRows = 1;
  bool16 fMultiple = 0;
  bool16 fWholeColumns = 0;
  bool16 fChanged = 0;
  // Starts as 2, which is neither kSelected (0) nor kNotSelected (1), so it matches no real state
  // before the first change.
  int32 fLastState = 2;
};
