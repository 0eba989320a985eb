// The view of a profile list row: no separator line between profiles.
#include "host/ui/tree/LMTreeNodeControlView.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

class ProfileDlgProfileListNodeView : public LMTreeNodeControlView {
 public:
  explicit ProfileDlgProfileListNodeView(IZmUnknown* boss) : LMTreeNodeControlView(boss) {
    SetDrawsNodeSeparator(false);
  }
};

CREATE_PERSIST_ZMINTERFACE(ProfileDlgProfileListNodeView, kProfileDlgProfileListNodeViewImpl)
