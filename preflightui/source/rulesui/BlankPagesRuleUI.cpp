// The parameters of the blank pages rule: no table; its two data keys, shown
// as check boxes, get labels of their own.
#include "host/core/DebugAssert.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"

class BlankPagesRuleUI : public NativeRuleUIHandlerBase {
public:
  using NativeRuleUIHandlerBase::NativeRuleUIHandlerBase;

  ZmString GetDataParemeterDescription(const ZmString& key) const override {
    if (key == ZmString("ignore_master")) return ZmString("kParamIgnoreMasterLabel");
    if (key == ZmString("ignore_nonprinting")) return ZmString("kParamIgnoreNonprintingLabel");
    ZmAssertFail(DebugAssertions::Format("Unrecognized key (%s)", key.GetUTF8String().c_str()));
    return key;
  }
};

CREATE_ZMINTERFACE(BlankPagesRuleUI, kBlankPagesRuleUIImpl);
