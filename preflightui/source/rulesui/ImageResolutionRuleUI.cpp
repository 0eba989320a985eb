// The parameters of the image resolution rule: a maximum and a minimum
// resolution for color, gray and black-and-white images, each behind its
// check box. A resolution is checked against its partner: a minimum may not
// exceed the current maximum, nor a maximum fall below the current minimum.
#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightRuleData.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"
#include "preflightui/source/rulesui/ParamRangeConversion.h"

namespace {
constexpr double kMinResolution = 1;
constexpr double kMaxResolution = 9600;

// The resolutions carry no label: their check boxes do. Maximum before minimum.
const PreflightRuleUIParamEntry kImageResolutionParamTable[] = {
    {"color_max_enabled", "kParamColorMaxEnabledLabel", kParamUnitNone, 0, 0, ""},
    {"color_max_res", "", kParamUnitNone, kMinResolution, kMaxResolution, "color_max_enabled"},
    {"color_min_enabled", "kParamColorMinEnabledLabel", kParamUnitNone, 0, 0, ""},
    {"color_min_res", "", kParamUnitNone, kMinResolution, kMaxResolution, "color_min_enabled"},
    {"gray_max_enabled", "kParamGrayMaxEnabledLabel", kParamUnitNone, 0, 0, ""},
    {"gray_max_res", "", kParamUnitNone, kMinResolution, kMaxResolution, "gray_max_enabled"},
    {"gray_min_enabled", "kParamGrayMinEnabledLabel", kParamUnitNone, 0, 0, ""},
    {"gray_min_res", "", kParamUnitNone, kMinResolution, kMaxResolution, "gray_min_enabled"},
    {"bw_max_enabled", "kParamBWMaxEnabledLabel", kParamUnitNone, 0, 0, ""},
    {"bw_max_res", "", kParamUnitNone, kMinResolution, kMaxResolution, "bw_max_enabled"},
    {"bw_min_enabled", "kParamBWMinEnabledLabel", kParamUnitNone, 0, 0, ""},
    {"bw_min_res", "", kParamUnitNone, kMinResolution, kMaxResolution, "bw_min_enabled"},
};

// Which bound of a resolution its partner's current value replaces.
struct ResolutionPartner {
  const char* fKey;
  const char* fPartner;
  bool fPartnerIsUpperBound;
};
const ResolutionPartner kPartners[] = {
    {"color_min_res", "color_max_res", true},  {"color_max_res", "color_min_res", false},
    {"gray_min_res", "gray_max_res", true},    {"gray_max_res", "gray_min_res", false},
    {"bw_min_res", "bw_max_res", true},        {"bw_max_res", "bw_min_res", false},
};
}  // namespace

class ImageResolutionRuleUI : public NativeRuleUIHandlerBase {
public:
  using NativeRuleUIHandlerBase::NativeRuleUIHandlerBase;
  int32 GetParamTableSize() const override { return ParamTableSize(kImageResolutionParamTable); }
  const PreflightRuleUIParamEntry* GetParamTable() const override { return kImageResolutionParamTable; }

  // The bounds are filled as usual, but the answer is always false: the edit
  // box applies no range of its own, ValidateParameterData decides.
  bool GetDataParemeterRange(const ZmString& key, ScriptData& maxData, ScriptData& minData) const override {
    NativeRuleUIHandlerBase::GetDataParemeterRange(key, maxData, minData);
    return false;
  }

  bool ValidateParameterData(const ZmString& key, const ScriptData& newData, ZmString& errorMessage) const override {
    ScriptData maxData, minData;
    GetDataParemeterRange(key, maxData, minData);
    ZmAssert(maxData.GetType() == newData.GetType() && minData.GetType() == newData.GetType(),
             "maxData.GetType () == newData.GetType () && minData.GetType () == newData.GetType ()");

    ZmReal lower = kMinResolution;
    ZmReal upper = kMaxResolution;
    const ResolutionPartner* partner = FindPartner(key);
    if (!partner) {
      ZmAssertFail("ImageResolutionRuleUI::ValidateParameterData, Unexpected data key.");
    } else if (InterfacePtr<IPreflightRuleData> ruleData(this); !ruleData) {
      ZmAssertFail("iRuleData");
    } else {
      // The partner's check box does not matter: its value still bounds this one.
      bool exists = false;
      const ScriptData current = ruleData->GetData(WideString(partner->fPartner), ScriptData(), &exists);
      ZmAssert(exists, "exists");
      ZmReal bound = 0;
      if (exists && current.GetReal(&bound) == kSuccess) {
        if (partner->fPartnerIsUpperBound)
          upper = bound;
        else
          lower = bound;
      }
    }

    // A value that is no number at all is refused like one out of range.
    ZmReal value = 0;
    if (newData.GetReal(&value) == kSuccess && lower - kZmRealTolerance <= value && value <= upper + kZmRealTolerance)
      return true;
    errorMessage = ZmString("kImageResolutionRuleDataError");
    errorMessage.Translate();
    errorMessage.ReplaceStringParameters(ZmString::FromNumber(ParamRangeConversion::ToInt32(lower)),
                                         ZmString::FromNumber(ParamRangeConversion::ToInt32(upper)));
    return false;
  }

private:
  static const ResolutionPartner* FindPartner(const ZmString& key) {
    const std::string wanted = key.GetUTF8String();
    for (const ResolutionPartner& partner : kPartners)
      if (wanted == partner.fKey) return &partner;
    return nullptr;
  }
};

CREATE_ZMINTERFACE(ImageResolutionRuleUI, kImageResolutionRuleUIImpl);
