/*
 * Turns the selected record's details into measured lines for the info box. CreateLineBreaks
 * empties the earlier result and passes each detail to BreakPair, which splits the value at its
 * own line ends, lets FitSegment find how much fits and backs off to a permitted break. AddLine
 * stores each line's text, size and bold run at the same index, and that match has to be kept.
 * Without a record the base class does the breaking.
 */
#include "preflightui/source/panel/PreflightUIInfoBoxLineBreaker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightResults.h"
#include "host/preflight/PreflightResultRecord.h"
#include "host/ui/IControlView.h"
#include "host/ui/IStringData.h"
#include "host/ui/TextUtils.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/IPreflightUIInfoBoxLineBreakData.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/panel/NonMarkingXGMGraphicsContext.h"
#include "preflightui/source/panel/PreflightUIPanelLocator.h"

CREATE_ZMINTERFACE(PreflightUIInfoBoxLineBreaker, kPreflightUIInfoBoxLineBreakerImpl)

namespace {
// Slack for rounding, so that text exactly as wide as the room is not shortened.
constexpr ZmReal kTolerance = 1e-08;
// Within this share of the room, a segment is shortened one character at a
// time; further out, in proportion to how far it overshoots.
constexpr ZmReal kNearlyFits = 1.1;
}  // namespace

PreflightUIInfoBoxLineBreaker::PreflightUIInfoBoxLineBreaker(IZmUnknown* boss)
    : StaticTextLineBreaker(boss),
      fRegularFont(InterfaceFonts::GetFont(kDialogWindowFont)),
      fBoldFont(InterfaceFonts::GetFont(kDialogWindowBoldFont)) {}

// The given text and font are used only on the host's path; the details are measured in the two
// fonts taken at construction.
void PreflightUIInfoBoxLineBreaker::CreateLineBreaks(const WideString& text, ZmReal width,
                                                     const InterfaceFontInfo& font) {
  fLines.clear();
  fLineSizes.clear();
  InterfacePtr<IPreflightUIInfoBoxLineBreakData> bold(GetBoss(), IID_IPREFLIGHTUIINFOBOXLINEBREAKDATA);
  // Cleared before the path is chosen, so that bold runs of an earlier record do not linger over
  // text broken by the host.
  if (bold) bold->Clear();
  ZmAssert(width > kTolerance, "CreateLineBreaks - I need some room!");

  InterfacePtr<IPreflightUIPanelData> data(PreflightUIPanelLocator::QueryPanelData(GetBoss()));
  InterfacePtr<IPreflightResults> results(data ? data->QueryResults() : nullptr);
  const PreflightResultRecord* record = results ? results->GetRecord(data->GetSelectedRecordID()) : nullptr;
  if (!record) {
    StaticTextLineBreaker::CreateLineBreaks(text, width, font);
    return;
  }

  InterfacePtr<IControlView> view(GetBoss(), IID_ICONTROLVIEW);
  const NonMarkingXGMGraphicsContext measure(view.get());
  InterfacePtr<IStringData> breakData(GetBoss(), IID_ISTRINGDATA);
  const WideString breakString = breakData ? breakData->GetString() : WideString();
  for (const PreflightDetail& pair : record->GetDetails()) BreakPair(pair, width, measure, breakString, bold.get());
}

// All positions index the joined text of label, colon, space and value. For the label "Page" and
// the value "3", boldCount is 6 and totalNumChars is 7.
void PreflightUIInfoBoxLineBreaker::BreakPair(const PreflightDetail& pair, ZmReal width,
                                              const IGraphicsContext& measure, const WideString& breakString,
                                              IPreflightUIInfoBoxLineBreakData* bold) {
  ZmString label = pair.fLabel;
  label.Translate();
  ZmString value = pair.fValue;
  value.Translate();
  const WideString boldLabel = WideString(label) + WideString(": ");
  const WideString whole = boldLabel + value;
  const int32 boldCount = boldLabel.CharCount();
  const int32 totalNumChars = whole.CharCount();
  ZmAssert(totalNumChars == boldCount + value.CharCount(), "totalNumChars == boldCount + srcPairs[p].fValue.CharCount ()");

  const int32 boldWidth = static_cast<int32>(measure.GetStringWidth(boldLabel, fBoldFont));
  // Every line of the value is fitted to this width, the later ones as well as the first.
  const ZmReal available = boldWidth > 0 ? width - boldWidth : width;
  // Where a line may end, asked of the whole text once it is needed.
  std::vector<int32> breaks;
  bool breaksKnown = false;
  // The argument is the index of a line's last character. The break list is built at the first
  // question and kept for the rest of this detail; binary_search needs it in ascending order.
  auto mayEndAfter = [&](int32 charIndex) {
    if (!breaksKnown) {
      breaks = TextUtils::LineBreakOpportunities(whole);
      breaksKnown = true;
    }
    return std::binary_search(breaks.begin(), breaks.end(), charIndex);
  };

  int32 pos = 0;
  while (pos < totalNumChars) {
    // On the first pass pos is 0 and this skips the label, which is put back in front of the
    // finished line.
    int32 start = std::max(boldCount, pos);  // text is taken from the value only
    const int32 nl = whole.Find(U'\n', start);
    const int32 cr = whole.Find(U'\r', start);
    int32 end = totalNumChars;
    if (nl >= 0) end = nl;
    if (cr >= 0 && cr < end) end = cr;

    if (end == start) {
      ZmAssert(start == nl || start == cr, "Processed no characters!");
      AddLine(WideString(), measure.MeasureString(WideString(), fRegularFont), 0, 0, bold);
    } else {
      const int32 fitted = FitSegment(whole, start, end - start, available, measure);
      int32 length = fitted;
      const int32 cut = start + fitted;
      // A segment that reaches the end of the text or a line end needs no backing off.
      if (cut < totalNumChars && cut != nl && cut != cr) {
        // Cut inside the text: back off to where a line may end; a word
        // longer than the line is broken where it was cut.
        if (!breakString.empty()) {
          while (length > 0 && !whole.Substring(start, length).EndsWith(breakString)) --length;
        } else {
          while (length > 0 && !mayEndAfter(start + length - 1)) --length;
        }
        if (length == 0) length = fitted;
      }
      ZmAssert(length > 0, "Proccessed 0 characters");
      WideString line = whole.Substring(start, length);
      start += length;
      StringMetrics size = measure.MeasureString(line, fRegularFont);
      // True on the first pass only, because pos is at least boldCount from then on.
      if (pos < boldCount) {
        // The value's first line: its label goes in front, in bold.
        line.Insert(boldLabel, 0);
        // The line was measured before the label went in, so the label's width is added
        // separately.
        size.fWidth += boldWidth;
        AddLine(line, size, boldCount, boldWidth, bold);
      } else {
        AddLine(line, size, 0, 0, bold);
      }
    }
    // Line feed, carriage return and either pair of them are one break.
    pos = start == nl ? start + 1 : start;
    // For a carriage return at 10 and a line feed at 11, pos is 10 here and moves by 2 to 12. In
    // the opposite order the line above has already moved pos to 11, and 1 more gives 12 again.
    if (pos == cr) pos += nl == cr + 1 ? 2 : 1;
  }
}

// Starts from the whole segment and shortens it until it fits. With 100 characters measuring 500
// and room for 300, the overshoot is floor(100 * 200 / 500) = 40, so 38 are dropped and 62 remain.
// At 5 per character that is 310, within a tenth of the room, so single steps lead to 60.
int32 PreflightUIInfoBoxLineBreaker::FitSegment(const WideString& text, int32 start, int32 count, ZmReal available,
                                                const IGraphicsContext& measure) const {
  int32 length = count;
  ZmReal width = measure.GetStringWidth(text.Substring(start, length), fRegularFont);
  while (width > available + kTolerance && length > 1) {
    int32 shorten = 1;
    if (width > available * kNearlyFits + kTolerance) {
      const double overshoot = std::floor(length * (width - available) / width);
      constexpr double kMin = std::numeric_limits<int16>::min();
      constexpr double kMax = std::numeric_limits<int16>::max();
      ZmAssert(overshoot >= kMin, "r.fRealValue >= kMinInt16");
      ZmAssert(overshoot <= kMax, "r.fRealValue <= kMaxInt16");
      // The clamp keeps the cast within int16; a larger overshoot simply takes more passes.
      const auto k = static_cast<int16>(std::clamp(overshoot, kMin, kMax));
      // Two fewer than estimated are dropped, since character widths vary and the loop can shorten
      // a segment but not lengthen it.
      shorten = std::max(1, k - 2);
    }
    // One character stays even if it is wider than the room, so that BreakPair moves forward.
    length = std::max(1, length - shorten);
    width = measure.GetStringWidth(text.Substring(start, length), fRegularFont);
  }
  return length;
}

void PreflightUIInfoBoxLineBreaker::AddLine(const WideString& line, const StringMetrics& size, int32 boldChars,
                                            int32 boldWidth, IPreflightUIInfoBoxLineBreakData* bold) {
  fLines.push_back(line);
  fLineSizes.push_back(size);
  // Without the bold data the lines and sizes are still kept.
  if (!bold) return;
  // Count before width, the order the bold data's own check expects; lines without a label record
  // 0 and 0 to keep the indexes matched.
  bold->AppendBoldChar(boldChars);
  bold->AppendBoldCharSize(boldWidth);
}
