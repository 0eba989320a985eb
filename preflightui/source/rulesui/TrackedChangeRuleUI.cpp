// The parameters of the rule for tracked changes: no table, so the rule data's own
// keys (if any) are shown, each labelled with its key.
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"

class TrackedChangeRuleUI : public NativeRuleUIHandlerBase {
public:
  using NativeRuleUIHandlerBase::NativeRuleUIHandlerBase;
};

CREATE_ZMINTERFACE(TrackedChangeRuleUI, kTrackedChangeRuleUIImpl);
