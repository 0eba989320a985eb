// RangeProgressBar: a progress bar over a range, shown while a long operation
// runs (a book preflight, a package run). Engines and plug-ins make one on the
// stack; it is shown by the host's progress display (a window with a bar in
// the user interface, a bar on the terminal in the command line) and taken
// away when it goes out of scope.
//
//   RangeProgressBar progress(ZmString("kPreflightingBookProgressTitle"), 0, 100);
//   for (...) { progress.SetPosition(done, documentName); if (progress.IsCancelled()) break; }
#pragma once

#include "host/core/HostAPI.h"
#include "host/core/WideString.h"
#include "host/core/ZmString.h"

class HOST_API RangeProgressBar {
public:
  RangeProgressBar(const ZmString& title, int32 minimum, int32 maximum, bool cancellable = false);
  ~RangeProgressBar();
  RangeProgressBar(const RangeProgressBar&) = delete;
  RangeProgressBar& operator=(const RangeProgressBar&) = delete;

  void SetRange(int32 minimum, int32 maximum);
  // |position| is clamped to the range; |item| says what is being worked on.
  void SetPosition(int32 position, const WideString& item = WideString());
  void Advance(int32 steps = 1) { SetPosition(fPosition + steps, fItem); }
  void SetTitle(const ZmString& title);
  // Whether the user asked to stop (a cancellable bar only).
  bool IsCancelled() const;
  void Cancel() { fCancelled = fCancellable; }

  const ZmString& GetTitle() const { return fTitle; }
  int32 GetMinimum() const { return fMinimum; }
  int32 GetMaximum() const { return fMaximum; }
  int32 GetPosition() const { return fPosition; }
  const WideString& GetItem() const { return fItem; }
  bool IsCancellable() const { return fCancellable; }
  // 0 to 1.
  double GetFraction() const;

private:
  ZmString fTitle;
  int32 fMinimum;
  int32 fMaximum;
  int32 fPosition;
  WideString fItem;
  bool fCancellable;
  bool fCancelled = false;
};

// Where progress bars are shown. The host sets one (the user interface, the
// terminal); the UI driver records every bar besides.
class HOST_API ProgressDisplay {
public:
  virtual ~ProgressDisplay() = default;
  virtual void ProgressStarted(const RangeProgressBar& bar) = 0;
  virtual void ProgressChanged(const RangeProgressBar& bar) = 0;
  virtual void ProgressEnded(const RangeProgressBar& bar) = 0;
};

namespace ProgressDisplays {
// The display (not owned; null for none) and the previous one.
HOST_API ProgressDisplay* SetDisplay(ProgressDisplay* display);
HOST_API ProgressDisplay* GetDisplay();
}  // namespace ProgressDisplays
