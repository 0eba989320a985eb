// The errors tree's layout preferences (on the tree widget's boss). Only the
// maximum rows per error is stored; everything else starts from its default
// whenever the object is made.
#pragma once

#include <vector>

#include "host/core/CZmUnknown.h"
#include "preflightui/source/panel/IPreflightUIPanelPrefs.h"

class IZmStream;

// Holds the layout values and the column providers of the errors tree. The getters written inline
// just return the stored members.
class PreflightUIPanelPrefs : public CZmUnknown<IPreflightUIPanelPrefs> {
public:
  static constexpr int32 kDefaultRowHeight = 22;
  static constexpr int32 kDefaultMaxRowsPerError = 100;
  static constexpr int32 kDefaultColumnGap = 12;
  static constexpr int32 kDefaultLeftMargin = 7;
  // Unlike the defaults above it, this width initialises no member of the class.
  static constexpr int32 kPageColumnWidth = 50;

  explicit PreflightUIPanelPrefs(IZmUnknown* boss);
  ~PreflightUIPanelPrefs() override;

  int32 GetRowHeight() const override { return fRowHeight; }
  void SetRowHeight(int32 height) override;
  // Counts all known providers; GetNumShowingInfoColumns counts the shown ones, so an index for
  // one list must not be used with the other.
  int32 GetNumInfoProviders() const override { return static_cast<int32>(fAllProviders.size()); }
  IPreflightUIErrorInfoProvider* QueryNthInfoProvider(int32 index) const override;
  int32 GetNumShowingInfoColumns() const override { return static_cast<int32>(fShowingProviders.size()); }
  IPreflightUIErrorInfoProvider* QueryNthShowingInfoColumns(int32 index) const override;
  void SetShowingInfoColumns(const std::vector<IPreflightUIErrorInfoProvider*>& providers) override;
  // The width is passed by non-const reference, so the caller's variable may be changed.
  void ResetColumnWidths(int32& width) override;
  int32 GetNthColumnWidth(int32 index) const override;
  void SetColumnWidths(const std::vector<int32>& widths) override;
  // Returns a copy: editing it leaves the tree's widths as they are until it is given to
  // SetColumnWidths.
  std::vector<int32> GetColumnWidths() const override { return fColumnWidths; }
  int32 GetColumnGap() const override { return fColumnGap; }
  // Only stores the value; no announcement goes out from here.
  void SetFlag(bool16 flag) override { fFlag = flag; }
  bool16 GetFlag() const override { return fFlag; }
  void SetMaxRowsPerError(int32 rows) override;
  int32 GetMaxRowsPerError() const override { return fMaxRowsPerError; }
  int32 GetLeftMargin() const override { return fLeftMargin; }
  bool ConfigureHeader() override;

  // The stored state: the maximum rows per error, one 32-bit integer.
  void ReadWrite(IZmStream* stream, ImplementationID implementation);

private:
  void Announce();
  void CollectProviders();

  bool16 fFlag = false;
  int32 fRowHeight = kDefaultRowHeight;
  int32 fMaxRowsPerError = kDefaultMaxRowsPerError;
  int32 fColumnGap = kDefaultColumnGap;
  int32 fLeftMargin = kDefaultLeftMargin;
  // Each pointer's reference has to be released exactly once when it leaves the list.
  std::vector<IPreflightUIErrorInfoProvider*> fAllProviders;      // one reference each
  // These pointers keep nothing alive, so each is usable only while a reference is held elsewhere,
  // as in fAllProviders.
  std::vector<IPreflightUIErrorInfoProvider*> fShowingProviders;  // not owned
  // Starts empty, so there are no widths to read until some are set.
  std::vector<int32> fColumnWidths;
};
