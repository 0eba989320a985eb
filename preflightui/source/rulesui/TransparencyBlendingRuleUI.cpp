// The parameters of the transparency blending space rule: no table; its one
// key, "space", is a choice between the document's RGB and CMYK spaces.
#include "host/core/DebugAssert.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"
#include "preflightui/source/rulesui/ParamChoiceList.h"

namespace {
// Describes a single parameter by answering the per-key queries directly instead of through a
// table. The queries share IsSpaceKey, so they agree on which key is known, and the unit type
// kParamUnitChoice goes with the values and labels that the mapping supplies.
const ParamChoice kSpaceChoices[] = {
    {2, "kDocumentRGBSpace"},
    {3, "kDocumentCMYKSpace"},
};

bool IsSpaceKey(const ZmString& key) { return key == ZmString("space"); }
void RaiseUnrecognized(const ZmString& key) {
  ZmAssertFail(DebugAssertions::Format("Unrecognized key (%s)", key.GetUTF8String().c_str()));
}
}  // namespace

class TransparencyBlendingRuleUI : public NativeRuleUIHandlerBase {
public:
  using NativeRuleUIHandlerBase::NativeRuleUIHandlerBase;

  ZmString GetDataParemeterDescription(const ZmString& key) const override {
    if (IsSpaceKey(key)) return ZmString();
    RaiseUnrecognized(key);
    // After the assertion the key itself serves as the description, so the caller still has a text
    // to show.
    return key;
  }
  int32 GetDataParemeterUnitType(const ZmString& key) const override {
    if (IsSpaceKey(key)) return kParamUnitChoice;
    RaiseUnrecognized(key);
    return kParamUnitNone;
  }
  bool GetDataParemeterMapping(const ZmString& key, std::vector<ScriptData>& values,
                               std::vector<ScriptData>& labels) const override {
    // Unlike the two queries above, this one turns down other keys without an assertion and leaves
    // both vectors untouched.
    if (!IsSpaceKey(key)) return false;
    ParamChoiceList::Fill(kSpaceChoices, ScriptData::s_int32, values, labels);
    return true;
  }
};

CREATE_ZMINTERFACE(TransparencyBlendingRuleUI, kTransparencyBlendingRuleUIImpl);
