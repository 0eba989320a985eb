// How the errors tree is laid out: its column providers (all, and those
// shown, in display order), the column widths, row height, column gap and
// header margin, and the maximum rows shown per error (the only value
// stored). It sits on the errors tree widget's boss; the setters that
// announce send a change whose ID is that boss's class on protocol
// IID_IPREFLIGHTUIPANELPREFS, with the preferences as the changed-by data.
#pragma once

#include <vector>

#include "host/core/IZmUnknown.h"
#include "preflightui/source/panel/PreflightUIPanelIDs.h"

class IPreflightUIErrorInfoProvider;

class IPreflightUIPanelPrefs : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPREFLIGHTUIPANELPREFS };

  virtual int32 GetRowHeight() const = 0;
  virtual void SetRowHeight(int32 height) = 0;

  virtual int32 GetNumInfoProviders() const = 0;
  // With a new reference; null out of range.
  virtual IPreflightUIErrorInfoProvider* QueryNthInfoProvider(int32 index) const = 0;
  virtual int32 GetNumShowingInfoColumns() const = 0;
  // With a new reference; null out of range.
  virtual IPreflightUIErrorInfoProvider* QueryNthShowingInfoColumns(int32 index) const = 0;
  // The providers to show, in display order (not owned: they stay alive in
  // the all-providers list and the service registry).
  virtual void SetShowingInfoColumns(const std::vector<IPreflightUIErrorInfoProvider*>& providers) = 0;

  // Splits |width| between the showing columns (a width below 1 takes the
  // header's width); not announced.
  virtual void ResetColumnWidths(int32& width) = 0;
  virtual int32 GetNthColumnWidth(int32 index) const = 0;
  virtual void SetColumnWidths(const std::vector<int32>& widths) = 0;
  virtual std::vector<int32> GetColumnWidths() const = 0;
  virtual int32 GetColumnGap() const = 0;

  virtual void SetFlag(bool16 flag) = 0;
  virtual bool16 GetFlag() const = 0;

  // 0x7FFFFFFF (kPreflightUIUnlimitedRowsPerError) means no limit.
  virtual void SetMaxRowsPerError(int32 rows) = 0;
  virtual int32 GetMaxRowsPerError() const = 0;

  virtual int32 GetLeftMargin() const = 0;

  // Gives the column header near the tree the gap as its divider width and
  // the margin as its left offset; false while the tree is not yet in the
  // panel that holds the header.
  virtual bool ConfigureHeader() = 0;

protected:
  ~IPreflightUIPanelPrefs() override = default;
};
