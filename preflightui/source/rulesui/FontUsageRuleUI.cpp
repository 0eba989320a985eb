// The parameters of the rule for font types not allowed.
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"

namespace {
// FindParamEntry compares keys byte by byte, so the capitals matter: "no_truetype" would not find
// "no_TrueType" and would get the fallback answers for an unknown key. The order of the records is
// the order in which GetDataParamDirectChildren returns them.
const PreflightRuleUIParamEntry kFontUsageParamTable[] = {
    {"no_protected", "kParamNoProtectedLabel", kParamUnitNone, 0, 0, ""},
    {"no_TrueType", "kParamNoTrueTypeLabel", kParamUnitNone, 0, 0, ""},
    {"no_Bitmap", "kParamNoBitmapLabel", kParamUnitNone, 0, 0, ""},
    {"no_OpenTypeCFF", "kParamNoOpenTypeCFFLabel", kParamUnitNone, 0, 0, ""},
    {"no_OpenTypeCID", "kParamNoOpenTypeCIDLabel", kParamUnitNone, 0, 0, ""},
    {"no_OpenTypeTT", "kParamNoOpenTypeTTLabel", kParamUnitNone, 0, 0, ""},
    {"no_ZTC", "kParamNoZTCLabel", kParamUnitNone, 0, 0, ""},
};
}  // namespace

class FontUsageRuleUI : public NativeRuleUIHandlerBase {
public:
  using NativeRuleUIHandlerBase::NativeRuleUIHandlerBase;
  // ParamTableSize deduces the length from the array itself, here 7, so the two cannot drift
  // apart.
  int32 GetParamTableSize() const override { return ParamTableSize(kFontUsageParamTable); }
  const PreflightRuleUIParamEntry* GetParamTable() const override { return kFontUsageParamTable; }
};

CREATE_ZMINTERFACE(FontUsageRuleUI, kFontUsageRuleUIImpl);
