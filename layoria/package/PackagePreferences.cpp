// IPackagePreferences of the application boss, kept in the application's
// preferences under "Package.<option>" (written atomically on each change).
#include <array>

#include "host/core/CZmUnknown.h"
#include "host/package/IPackagePreferences.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/package/PackageImplIDs.h"
#include "layoria/package/SessionPreferences.h"

namespace layoria::package {
namespace {

struct OptionInfo {
  const char* fKey;
  bool fDefault;
};
// Rows are found by position, so their order must follow the Option values. A new option needs a
// row here: too many rows fail to compile, but a missing one compiles and leaves a null key.
constexpr std::array<OptionInfo, IPackagePreferences::kOptionCount> kOptions{{
    {"Package.createPrintingInstructions", true},
    {"Package.copyFonts", true},
    {"Package.copyLinkedGraphics", true},
    {"Package.updateGraphicLinks", true},
    {"Package.includeHiddenLayers", false},
    {"Package.createLYML", false},
    {"Package.createPDF", false},
}};

class PackagePreferences final : public CZmUnknown<IPackagePreferences> {
 public:
  explicit PackagePreferences(IZmUnknown* boss) : CZmUnknown<IPackagePreferences>(boss) {}

  // Shares the table row with GetOption, so both ways of reading this option give the same answer.
  bool GetCreatePrintingInstructions() const override { return GetOption(kCreatePrintingInstructions); }
  ErrorCode SetCreatePrintingInstructions(bool create) override {
    return SetOption(kCreatePrintingInstructions, create);
  }

  bool GetOption(Option option) const override {
    // An option out of range reads as false, the same value as an option that is off; only
    // SetOption reports it as an error. The check must come before the cast, which would turn a
    // negative value into a huge index.
    if (option < 0 || option >= kOptionCount) return false;
    const OptionInfo& info = kOptions[static_cast<std::size_t>(option)];
    return GetPreference(info.fKey, info.fDefault);
  }
  ErrorCode SetOption(Option option, bool value) override {
    if (option < 0 || option >= kOptionCount) return kInvalidParameterError;
    return SetPreference(kOptions[static_cast<std::size_t>(option)].fKey, value);
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(PackagePreferences, kPackagePreferencesImpl);

}  // namespace layoria::package
