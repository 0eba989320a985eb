// The per-line bold runs of the info box (IPreflightUIInfoBoxLineBreakData).
#pragma once

#include <vector>

#include "host/core/CZmUnknown.h"
#include "preflightui/source/panel/IPreflightUIInfoBoxLineBreakData.h"

// Holds two parallel lists with one entry per line, filled in turn through the append methods and
// read back by line number.
class PreflightUIInfoBoxLineBreakData : public CZmUnknown<IPreflightUIInfoBoxLineBreakData> {
public:
  explicit PreflightUIInfoBoxLineBreakData(IZmUnknown* boss);

  void AppendBoldChar(int32 count) override;
  void AppendBoldCharSize(int32 width) override;
  int32 GetNthBoldChar(int32 n) const override;
  double GetNthBoldCharSize(int32 n) const override;
  int32 GetNumBoldEntries() const override;
  void Clear() override;

private:
  // Bold characters at the start of line n; 0 for a line without a label.
  std::vector<int32> fBoldCharList;
  // Width of that same run, at the same index.
  std::vector<double> fBoldCharSizeList;
};
