// IPrintingInstructions of the application boss: the fifteen texts of the
// instructions file, kept in the application's preferences under
// "PrintingInstructions.<field>" so that they are there for the next package.
#include <string>

#include "host/core/CZmUnknown.h"
#include "host/package/IPrintingInstructions.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/package/PackageImplIDs.h"
#include "layoria/package/SessionPreferences.h"

namespace layoria::package {
namespace {

WideString KeyOf(int32 field) {
  std::string key = "PrintingInstructions.";
  for (const char* c = IPrintingInstructions::LabelOf(field); *c; ++c)
    if (*c != ' ') key += *c;
  return WideString(key);
}

class PrintingInstructions final : public CZmUnknown<IPrintingInstructions> {
 public:
  explicit PrintingInstructions(IZmUnknown* boss) : CZmUnknown<IPrintingInstructions>(boss) {}

  WideString GetField(int32 field) const override {
    if (field < 0 || field >= kFieldCount) return WideString();
    InterfacePtr<IPreferences> preferences = SessionPreferences();
    return preferences ? preferences->GetString(KeyOf(field), WideString()) : WideString();
  }
  ErrorCode SetField(int32 field, const WideString& value) override {
    if (field < 0 || field >= kFieldCount) return kInvalidParameterError;
    InterfacePtr<IPreferences> preferences = SessionPreferences();
    if (!preferences) return kFailure;
    return preferences->SetString(KeyOf(field), value);
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(PrintingInstructions, kPrintingInstructionsImpl);

}  // namespace layoria::package
