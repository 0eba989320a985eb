// The parameters of the rule for spelling: no table, so the rule data's own
// keys (if any) are shown, each labelled with its key.
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"

class SpellCheckRuleUI : public NativeRuleUIHandlerBase {
public:
  using NativeRuleUIHandlerBase::NativeRuleUIHandlerBase;
};

CREATE_ZMINTERFACE(SpellCheckRuleUI, kSpellCheckRuleUIImpl);
