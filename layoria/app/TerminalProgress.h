// Progress bars of the command line: a bar on standard error, redrawn in
// place ("\r"), with the title, the percentage and the item worked on, and
// a final newline when the bar ends. It draws only when standard error is a
// terminal, unless it is forced (--progress); otherwise it stays silent.
//
//   TerminalProgress progress(TerminalProgress::kWhenTerminal);  // installed while it lives
#pragma once

#include <cstdio>
#include <string>

#include "host/ui/dialog/RangeProgressBar.h"

namespace layoria::app {

class TerminalProgress final : public ProgressDisplay {
public:
  enum Mode { kNever, kWhenTerminal, kAlways };
  explicit TerminalProgress(Mode mode, std::FILE* out = stderr, int width = 30);
  ~TerminalProgress() override;
  TerminalProgress(const TerminalProgress&) = delete;
  TerminalProgress& operator=(const TerminalProgress&) = delete;

  void ProgressStarted(const RangeProgressBar& bar) override;
  void ProgressChanged(const RangeProgressBar& bar) override;
  void ProgressEnded(const RangeProgressBar& bar) override;

  bool IsDrawing() const { return fDrawing; }
  // The line for |bar| as drawn ("Preflighting book [#####.....]  50% chapter1").
  std::string Line(const RangeProgressBar& bar) const;

private:
  void Draw(const RangeProgressBar& bar);
  std::FILE* fOut;
  int fWidth;
  bool fDrawing;
  ProgressDisplay* fPrevious;
  std::size_t fLastLength = 0;
  int fLastPercent = -1;
  std::string fLastItem;
};

}  // namespace layoria::app
