// The preflight engine's progress (IPreflightProgress) shown as a range
// progress bar: the book preflight hands one to the engine.
//
//   PreflightProgressBar progress(ZmString("kPreflightingBookProgressTitle"));
//   engine->PreflightBook(book, options, documents, &progress);
#pragma once

#include "host/core/HostAPI.h"
#include "host/preflight/IPreflightProgress.h"
#include "host/ui/dialog/RangeProgressBar.h"

class HOST_API PreflightProgressBar final : public IPreflightProgress {
public:
  explicit PreflightProgressBar(const ZmString& title, int32 minimum = 0, int32 maximum = 100, bool cancellable = false)
      : fBar(title, minimum, maximum, cancellable) {}
  void SetRange(int32 minimum, int32 maximum) override { fBar.SetRange(minimum, maximum); }
  void SetPosition(int32 position, const WideString& currentItem) override { fBar.SetPosition(position, currentItem); }
  bool IsCancelled() const override { return fBar.IsCancelled(); }
  RangeProgressBar& GetBar() { return fBar; }

private:
  RangeProgressBar fBar;
};
