// Progress bars: each is recorded for the UI driver and shown by the
// display that the host set (see host/ui/dialog/RangeProgressBar.h).
#include "host/ui/dialog/RangeProgressBar.h"

#include <algorithm>
#include <utility>

#include "layoria/ui/dialog/DialogDriverState.h"

using namespace layoria;

namespace {
// Where bars are shown: set by the front end around its work (not owned).
ProgressDisplay* gDisplay = nullptr;

// Takes the text by value so that translating it leaves the caller's string untouched.
WideString Shown(ZmString text) {
  text.Translate();
  return text;
}

// Copies the bar's present state into its record, which is looked up by the bar's address. Does
// nothing when there is no driver state or no record.
void Note(const RangeProgressBar& bar, bool ended) {
  DialogDriverState* state = DialogDriverState::Current();
  if (ProgressRecord* record = state ? state->GetProgressRecord(&bar) : nullptr) {
    record->fTitle = Shown(bar.GetTitle());
    record->fMinimum = bar.GetMinimum();
    record->fMaximum = bar.GetMaximum();
    record->fLastPosition = bar.GetPosition();
    record->fLastItem = bar.GetItem();
    record->fEnded = ended;
    // The final note from the destructor is not counted as an update.
    if (!ended) ++record->fUpdates;
  }
}
}  // namespace

// Bounds given in the wrong order are swapped: 10 and 0 give the range 0 to 10 with the position
// at 0.
RangeProgressBar::RangeProgressBar(const ZmString& title, int32 minimum, int32 maximum, bool cancellable)
    : fTitle(title), fMinimum(std::min(minimum, maximum)), fMaximum(std::max(minimum, maximum)),
      fPosition(std::min(minimum, maximum)), fCancellable(cancellable) {
  ProgressRecord record;
  record.fTitle = Shown(title);
  record.fMinimum = fMinimum;
  record.fMaximum = fMaximum;
  record.fLastPosition = fPosition;
  if (DialogDriverState* state = DialogDriverState::Current()) state->AddProgressRecord(this, record);
  // Comes after the fields are set and the record is added, because the display reads the bar
  // straight away.
  if (gDisplay) gDisplay->ProgressStarted(*this);
}

// The last note needs the record that was added under this address, so it is written before
// EndProgressBar. The display is told while the bar's fields can still be read.
RangeProgressBar::~RangeProgressBar() {
  Note(*this, true);
  if (gDisplay) gDisplay->ProgressEnded(*this);
  if (DialogDriverState* state = DialogDriverState::Current()) state->EndProgressBar(this);
}

void RangeProgressBar::SetRange(int32 minimum, int32 maximum) {
  fMinimum = std::min(minimum, maximum);
  fMaximum = std::max(minimum, maximum);
  // Keeps the position inside the new range: 80 becomes 50 when the range shrinks to 0 to 50.
  fPosition = std::clamp(fPosition, fMinimum, fMaximum);
  Note(*this, false);
  if (gDisplay) gDisplay->ProgressChanged(*this);
}

void RangeProgressBar::SetPosition(int32 position, const WideString& item) {
  // Out-of-range positions stop at the nearest bound, so 12 in a range of 0 to 10 is stored as 10.
  fPosition = std::clamp(position, fMinimum, fMaximum);
  fItem = item;
  Note(*this, false);
  if (gDisplay) gDisplay->ProgressChanged(*this);
}

void RangeProgressBar::SetTitle(const ZmString& title) {
  fTitle = title;
  Note(*this, false);
  if (gDisplay) gDisplay->ProgressChanged(*this);
}

// A bar that was not made cancellable answers false whatever fCancelled holds.
bool RangeProgressBar::IsCancelled() const { return fCancellable && fCancelled; }

double RangeProgressBar::GetFraction() const {
  // An empty range counts as done, which also avoids dividing by zero.
  if (fMaximum <= fMinimum) return 1.0;
  return static_cast<double>(fPosition - fMinimum) / static_cast<double>(fMaximum - fMinimum);
}

// Returns the previous display so that the caller can put it back afterwards. Null turns display
// off; a display must outlive the time it is set.
ProgressDisplay* ProgressDisplays::SetDisplay(ProgressDisplay* display) { return std::exchange(gDisplay, display); }
ProgressDisplay* ProgressDisplays::GetDisplay() { return gDisplay; }
