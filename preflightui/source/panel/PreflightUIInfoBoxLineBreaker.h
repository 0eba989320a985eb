// The info box's line breaker. While the errors tree has a selected record,
// the lines are that record's details, each "label: value" with the value
// wrapped to the box: the first line of a value is narrowed by its bold
// label, later lines start at the left edge under the label. Each line's
// bold run is recorded in IPreflightUIInfoBoxLineBreakData for the text
// view. Without a selected record the host breaks the view's own text.
#pragma once

#include <vector>

#include "host/ui/InterfaceFontInfo.h"
#include "host/ui/StaticTextLineBreaker.h"

class IGraphicsContext;
class IPreflightUIInfoBoxLineBreakData;
struct PreflightDetail;

class PreflightUIInfoBoxLineBreaker : public StaticTextLineBreaker {
public:
  explicit PreflightUIInfoBoxLineBreaker(IZmUnknown* boss);

  void CreateLineBreaks(const WideString& text, ZmReal width, const InterfaceFontInfo& font) override;

private:
  // The lines of one detail.
  void BreakPair(const PreflightDetail& pair, ZmReal width, const IGraphicsContext& measure,
                 const WideString& breakString, IPreflightUIInfoBoxLineBreakData* bold);
  // How many characters of |text| from |start| (at most |count|) fit
  // |available|; at least one.
  int32 FitSegment(const WideString& text, int32 start, int32 count, ZmReal available,
                   const IGraphicsContext& measure) const;
  void AddLine(const WideString& line, const StringMetrics& size, int32 boldChars, int32 boldWidth,
               IPreflightUIInfoBoxLineBreakData* bold);

  InterfaceFontInfo fRegularFont;
  InterfaceFontInfo fBoldFont;
};
