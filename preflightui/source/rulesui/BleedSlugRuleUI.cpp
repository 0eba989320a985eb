// The parameters of the bleed and slug setup rule: for each of the two, a
// check box, a comparison on the same line and the four edges beneath.
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"
#include "preflightui/source/rulesui/ParamChoiceList.h"

namespace {
// The last field holds the key of the row's parent, empty at the top level, and a parent stands
// before its children. So bleed_t belongs to kParamBleedGroup, which belongs to bleed_enabled. The
// group rows exist only to hold the four edges together. Changing a key means changing it in every
// row that names it as parent.
const PreflightRuleUIParamEntry kBleedSlugParamTable[] = {
    {"bleed_enabled", "kParamBleedEnabledLabel", kParamUnitNone, 0, 0, ""},
    {"bleed_comparison_type", "", kParamUnitChoice, 0, 0, "bleed_enabled"},
    {"kParamBleedGroup", "", kParamUnitEdgeGroup, 0, 0, "bleed_enabled"},
    {"bleed_t", "kParamBleedTLabel", kParamUnitVertical, 0, 432, "kParamBleedGroup"},
    {"bleed_b", "kParamBleedBLabel", kParamUnitVertical, 0, 432, "kParamBleedGroup"},
    {"bleed_l", "kParamBleedLLabel", kParamUnitHorizontal, 0, 432, "kParamBleedGroup"},
    {"bleed_r", "kRuleParamBleedRLabel", kParamUnitHorizontal, 0, 432, "kParamBleedGroup"},
    {"slug_enabled", "kParamSlugEnabledLabel", kParamUnitNone, 0, 0, ""},
    {"slug_comparison_type", "", kParamUnitChoice, 0, 0, "slug_enabled"},
    {"kParamSlugGroup", "", kParamUnitEdgeGroup, 0, 0, "slug_enabled"},
    {"slug_t", "kParamSlugTLabel", kParamUnitVertical, 0, 432, "kParamSlugGroup"},
    {"slug_b", "kParamSlugBLabel", kParamUnitVertical, 0, 432, "kParamSlugGroup"},
    {"slug_l", "kParamSlugLLabel", kParamUnitHorizontal, 0, 432, "kParamSlugGroup"},
    {"slug_r", "kRuleParamSlugRLabel", kParamUnitHorizontal, 0, 432, "kParamSlugGroup"},
};

// "Minimum" is 3 and "Maximum" 2, listed in this order.
const ParamChoice kComparisonChoices[] = {
    {1, "kComparison_Equal"},
    {3, "kComparison_Minimum"},
    {2, "kComparison_Maximum"},
};
}  // namespace

class BleedSlugRuleUI : public NativeRuleUIHandlerBase {
public:
  using NativeRuleUIHandlerBase::NativeRuleUIHandlerBase;
  // The size is taken from the table itself, so an added row is counted without another edit.
  int32 GetParamTableSize() const override { return ParamTableSize(kBleedSlugParamTable); }
  const PreflightRuleUIParamEntry* GetParamTable() const override { return kBleedSlugParamTable; }

  // Supplies the choices for the two comparison keys, which share one list. Values and labels are
  // filled in parallel as 1, 3, 2, so the position in the list is not the stored value: the second
  // entry stands for 3.
  bool GetDataParemeterMapping(const ZmString& key, std::vector<ScriptData>& values,
                               std::vector<ScriptData>& labels) const override {
    // Any other key returns false with both vectors untouched.
    if (key != ZmString("bleed_comparison_type") && key != ZmString("slug_comparison_type")) return false;
    ParamChoiceList::Fill(kComparisonChoices, ScriptData::s_int32, values, labels);
    return true;
  }
};

CREATE_ZMINTERFACE(BleedSlugRuleUI, kBleedSlugRuleUIImpl);
