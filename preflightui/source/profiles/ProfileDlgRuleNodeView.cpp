// The view of the rules tree's rule rows and of the rows beneath them (the
// description, a rule's parameters): no separator line, so that a rule and
// its parameters read as one block under their category.
#include "host/ui/tree/LMTreeNodeControlView.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

class ProfileDlgRuleNodeView : public LMTreeNodeControlView {
 public:
  explicit ProfileDlgRuleNodeView(IZmUnknown* boss) : LMTreeNodeControlView(boss) { SetDrawsNodeSeparator(false); }
};

CREATE_PERSIST_ZMINTERFACE(ProfileDlgRuleNodeView, kProfileDlgRuleNodeViewImpl)
