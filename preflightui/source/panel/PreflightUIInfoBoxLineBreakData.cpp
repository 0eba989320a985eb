/*
 * Stores, for each line of the info box, how many leading characters are bold and how wide they
 * are. The two lists run in parallel by line number, so a line is added by AppendBoldChar followed
 * by AppendBoldCharSize.
 */
#include "preflightui/source/panel/PreflightUIInfoBoxLineBreakData.h"

#include "host/core/DebugAssert.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

CREATE_ZMINTERFACE(PreflightUIInfoBoxLineBreakData, kPreflightUIInfoBoxLineBreakDataImpl)

PreflightUIInfoBoxLineBreakData::PreflightUIInfoBoxLineBreakData(IZmUnknown* boss)
    : CZmUnknown<IPreflightUIInfoBoxLineBreakData>(boss) {}

void PreflightUIInfoBoxLineBreakData::AppendBoldChar(int32 count) {
  fBoldCharList.push_back(count);
}

// Each line's count comes first, then its width.
void PreflightUIInfoBoxLineBreakData::AppendBoldCharSize(int32 width) {
  fBoldCharSizeList.push_back(static_cast<double>(width));
  // Catches a width that was added without its count, or a count whose width was left out.
  ZmAssert(fBoldCharSizeList.size() == fBoldCharList.size(), "fBoldCharSizeList.size () == fBoldCharList.size ()");
}

// Past the recorded lines there is nothing to read: the answer is 0.
int32 PreflightUIInfoBoxLineBreakData::GetNthBoldChar(int32 n) const {
  const bool inRange = n >= 0 && n < static_cast<int32>(fBoldCharList.size());
  ZmAssert(inRange, "n >= 0 && n < fBoldCharList.size ()");
  return inRange ? fBoldCharList[static_cast<std::size_t>(n)] : 0;
}

// Follows the same rule as the counts: a negative or too large n asserts and then yields 0.0.
double PreflightUIInfoBoxLineBreakData::GetNthBoldCharSize(int32 n) const {
  const bool inRange = n >= 0 && n < static_cast<int32>(fBoldCharSizeList.size());
  ZmAssert(inRange, "n >= 0 && n < fBoldCharSizeList.size ()");
  return inRange ? fBoldCharSizeList[static_cast<std::size_t>(n)] : 0.0;
}

int32 PreflightUIInfoBoxLineBreakData::GetNumBoldEntries() const { return static_cast<int32>(fBoldCharList.size()); }

// Both lists are emptied together, since clearing one alone would pair counts with the wrong
// widths.
void PreflightUIInfoBoxLineBreakData::Clear() {
  fBoldCharList.clear();
  fBoldCharSizeList.clear();
}
