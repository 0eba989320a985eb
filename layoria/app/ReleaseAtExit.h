// Memory a command no longer needs once its work is done. The operating
// system takes the whole heap back when the process ends, so handing every
// block back to the allocator first only costs time: with a large document
// the model, the check's findings, the results trees and the composer's
// results are millions of blocks, and freeing them takes a good part of a
// second.
//
// After Skip() the program's operator delete keeps what it is given. Nothing
// else changes: every destructor still runs, so files are still written,
// flushed and closed, state is still saved and the exit status is the same.
// The sanitizer builds free everything (their leak check needs it), and so
// does a run with LAYORIA_RELEASE_AT_EXIT=1 set (for other heap checkers).
//
//   ReleaseAtExit::Skip();  // the reports are written; the rest goes with the process
//   return status;
#pragma once

namespace layoria::app {

class ReleaseAtExit {
 public:
  // From now on memory is not released (unless this build or run releases it).
  static void Skip();
  // Whether operator delete keeps what it is given.
  static bool Skipping();
  // Whether this build can skip the release at all (false under a sanitizer).
  static bool CanSkip();
};

}  // namespace layoria::app
