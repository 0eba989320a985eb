// The parameters of the spot color setup rule: the most spot colors
// allowed, and how spot colors are to be defined.
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightRuleData.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"
#include "preflightui/source/rulesui/ParamChoiceList.h"

namespace {
// "max_spots" has a range although its minimum is 0: only the maximum counts.
const PreflightRuleUIParamEntry kSpotColorSetupParamTable[] = {
    {"max_spots_enabled", "kParamMaxSpotsEnabledLabel", kParamUnitNone, 0, 0, ""},
    {"max_spots", "", kParamUnitNone, 0, 32, "max_spots_enabled"},
    {"lab_spots_enabled", "kParamLABSpotsEnabledLabel", kParamUnitNone, 0, 0, ""},
    {"lab_spots", "", kParamUnitChoice, 0, 0, "lab_spots_enabled"},
};

const ParamChoice kLabSpotsChoices[] = {
    {1, "kSpotSetupUseLabValues"},
    {0, "kSpotSetupUseCMYKEquivalents"},
};
}  // namespace

class SpotColorSetupRuleUI : public NativeRuleUIHandlerBase {
public:
  using NativeRuleUIHandlerBase::NativeRuleUIHandlerBase;
  int32 GetParamTableSize() const override { return ParamTableSize(kSpotColorSetupParamTable); }
  const PreflightRuleUIParamEntry* GetParamTable() const override { return kSpotColorSetupParamTable; }

  // The two states come in the type the rule data stores "lab_spots" in, so
  // that a choice stored back keeps the rule's own type; 16-bit when the
  // rule holds no value.
  bool GetDataParemeterMapping(const ZmString& key, std::vector<ScriptData>& values,
                               std::vector<ScriptData>& labels) const override {
    if (key != ZmString("lab_spots")) return false;
    ScriptDataType type = ScriptData::s_int16;
    InterfacePtr<IPreflightRuleData> ruleData(this);
    if (ruleData) {
      const ScriptDataType stored = ruleData->GetDataType(key);
      if (stored == ScriptData::s_boolean || stored == ScriptData::s_int16 || stored == ScriptData::s_int32)
        type = stored;
    }
    ParamChoiceList::Fill(kLabSpotsChoices, type, values, labels);
    return true;
  }
};

CREATE_ZMINTERFACE(SpotColorSetupRuleUI, kSpotColorSetupRuleUIImpl);
