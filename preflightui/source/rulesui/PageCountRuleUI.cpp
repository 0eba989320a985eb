// The parameters of the page count rule: how the count compares, and with
// what number.
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"
#include "preflightui/source/rulesui/ParamChoiceList.h"

namespace {
// "comparison_value" hangs below "comparison_type" and is the only record with a range, 1 to 9999.
// The first record's unit marks it as a choice, whose entries come from GetDataParemeterMapping.
const PreflightRuleUIParamEntry kPageCountParamTable[] = {
    {"comparison_type", "", kParamUnitChoice, 0, 0, ""},
    {"comparison_value", "", kParamUnitNone, 1, 9999, "comparison_type"},
};

// The numbers, not the positions, are handed out as the parameter's values, so reordering the list
// is harmless but renumbering changes their meaning.
const ParamChoice kComparisonChoices[] = {
    {1, "kComparison_Equal"},
    {2, "kComparison_AtLeast"},
    {3, "kComparison_AtMost"},
    {4, "kComparison_MultipleOf"},
};
}  // namespace

class PageCountRuleUI : public NativeRuleUIHandlerBase {
public:
  using NativeRuleUIHandlerBase::NativeRuleUIHandlerBase;
  int32 GetParamTableSize() const override { return ParamTableSize(kPageCountParamTable); }
  const PreflightRuleUIParamEntry* GetParamTable() const override { return kPageCountParamTable; }

  bool GetDataParemeterMapping(const ZmString& key, std::vector<ScriptData>& values,
                               std::vector<ScriptData>& labels) const override {
    // Any other key gets false with both lists left as they were.
    if (key != ZmString("comparison_type")) return false;
    // Gives 32-bit values 1 to 4 and, at the same indexes, their label keys.
    ParamChoiceList::Fill(kComparisonChoices, ScriptData::s_int32, values, labels);
    return true;
  }
};

CREATE_ZMINTERFACE(PageCountRuleUI, kPageCountRuleUIImpl);
