// The profile list's controller: the host's tree-based list controller,
// whose items read the working set's names (the embedded copy first).
#pragma once

#include "host/ui/tree/CTreeBasedListBoxController.h"

class ProfileDlgProfileListBoxController : public CTreeBasedListBoxController {
 public:
  explicit ProfileDlgProfileListBoxController(IZmUnknown* boss) : CTreeBasedListBoxController(boss) {}

  ZmString GetNthItemString(int32 index) const override;
};
