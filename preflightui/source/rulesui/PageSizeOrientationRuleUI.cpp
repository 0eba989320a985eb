// The parameters of the rule for page size and orientation.
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"

namespace {
// The first record is a heading: "width" and "height" name its key as their parent, so the child
// map holds "kParamGroupPageSize" with those two in that order. "ignore_orientation" stays beside
// the group, not in it. Only the two sizes have a range, 1 to 15552.
const PreflightRuleUIParamEntry kPageSizeOrientationParamTable[] = {
    {"kParamGroupPageSize", "", kParamUnitSizeGroup, 0, 0, ""},
    {"width", "kParamWidthDataLabel", kParamUnitHorizontal, 1, 15552, "kParamGroupPageSize"},
    {"height", "kParamHeightDataLabel", kParamUnitVertical, 1, 15552, "kParamGroupPageSize"},
    {"ignore_orientation", "kParamIgnoreOrientationLabel", kParamUnitNone, 0, 0, ""},
};
}  // namespace

class PageSizeOrientationRuleUI : public NativeRuleUIHandlerBase {
public:
  using NativeRuleUIHandlerBase::NativeRuleUIHandlerBase;
  // Counts the heading as well, so the result is 4 although only three records sit beside or below
  // it.
  int32 GetParamTableSize() const override { return ParamTableSize(kPageSizeOrientationParamTable); }
  const PreflightRuleUIParamEntry* GetParamTable() const override { return kPageSizeOrientationParamTable; }
};

CREATE_ZMINTERFACE(PageSizeOrientationRuleUI, kPageSizeOrientationRuleUIImpl);
