/*
 * Installs itself as the progress display and turns bar callbacks into redraws of one terminal
 * line. The callbacks go through Draw, which takes its text from Line and remembers the
 * percentage, item and length last written, so an unchanged state is dropped and a shorter line is
 * padded. Displays must be destroyed in the reverse order of their creation, since each one puts
 * back the display it replaced.
 */
#include "layoria/app/TerminalProgress.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace layoria::app {

TerminalProgress::TerminalProgress(Mode mode, std::FILE* out, int width)
    : fOut(out), fWidth(std::max(width, 5)),
      fDrawing(mode == kAlways || (mode == kWhenTerminal && out && ::isatty(::fileno(out)) == 1)),
      fPrevious(ProgressDisplays::SetDisplay(this)) {}

TerminalProgress::~TerminalProgress() { ProgressDisplays::SetDisplay(fPrevious); }

std::string TerminalProgress::Line(const RangeProgressBar& bar) const {
  ZmString title = bar.GetTitle();
  title.Translate();
  const double fraction = bar.GetFraction();
  // The small addend keeps rounding error from losing a step: 0.29 * 100 is slightly below 29 in
  // binary and would floor to 28. The fraction must lie between 0 and 1, because both string
  // lengths below come from it.
  const int filled = static_cast<int>(std::floor(fraction * fWidth + 1e-9));
  std::string line = title.GetUTF8String() + " [" + std::string(filled, '#') + std::string(fWidth - filled, '.') + "] ";
  const int percent = static_cast<int>(std::floor(fraction * 100.0 + 1e-9));
  std::string number = std::to_string(percent) + "%";
  // Right-aligns the number in four columns, from "  0%" to "100%", so the item after it does not
  // shift.
  line += std::string(4 - std::min<std::size_t>(4, number.size()), ' ') + number;
  if (!bar.GetItem().empty()) line += " " + bar.GetItem().GetUTF8String();
  return line;
}

void TerminalProgress::Draw(const RangeProgressBar& bar) {
  if (!fDrawing) return;
  const int percent = static_cast<int>(std::floor(bar.GetFraction() * 100.0 + 1e-9));
  const std::string item = bar.GetItem().GetUTF8String();
  if (percent == fLastPercent && item == fLastItem) return;  // nothing new to show
  fLastPercent = percent;
  fLastItem = item;
  const std::string line = Line(bar);
  // Blanks wipe what a longer line before left.
  const std::size_t pad = fLastLength > line.size() ? fLastLength - line.size() : 0;
  std::fprintf(fOut, "\r%s%s", line.c_str(), std::string(pad, ' ').c_str());
  std::fflush(fOut);
  fLastLength = line.size();
}

void TerminalProgress::ProgressStarted(const RangeProgressBar& bar) {
  // No real percentage is -1, so the first Draw of a new bar is not taken for a repeat of the last
  // one.
  fLastPercent = -1;
  fLastLength = 0;
  Draw(bar);
}

void TerminalProgress::ProgressChanged(const RangeProgressBar& bar) { Draw(bar); }

void TerminalProgress::ProgressEnded(const RangeProgressBar& bar) {
  if (!fDrawing) return;
  // Forces one more drawing, so the line holds the bar's final state before the newline leaves it
  // behind.
  fLastPercent = -1;
  Draw(bar);
  std::fputc('\n', fOut);
  std::fflush(fOut);
  fLastLength = 0;
}

}  // namespace layoria::app
