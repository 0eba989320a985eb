// The parameters of the rule for cross-references out of date or unresolved.
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"

namespace {
// Both records name the same parent, so neither depends on the other and they are listed in this
// order. Their maximum of 0 means that GetDataParemeterRange reports no range.
const PreflightRuleUIParamEntry kCrossReferencesParamTable[] = {
    {"xrefs_out_of_date", "kParamXRefsOutOfDateLabel", kParamUnitNone, 0, 0, ""},
    {"xrefs_unresolved", "kParamXRefsUnresolvedLabel", kParamUnitNone, 0, 0, ""},
};
}  // namespace

class CrossReferencesRuleUI : public NativeRuleUIHandlerBase {
public:
  using NativeRuleUIHandlerBase::NativeRuleUIHandlerBase;
  // Must describe the same array as GetParamTable, because the base class walks that pointer up to
  // this count.
  int32 GetParamTableSize() const override { return ParamTableSize(kCrossReferencesParamTable); }
  const PreflightRuleUIParamEntry* GetParamTable() const override { return kCrossReferencesParamTable; }
};

CREATE_ZMINTERFACE(CrossReferencesRuleUI, kCrossReferencesRuleUIImpl);
