// INumberFormatSettings of the session: separators by the current
// interface language.
#include <array>
#include <string_view>

#include "host/core/CZmUnknown.h"
#include "host/core/LocaleSetting.h"
#include "host/package/INumberFormatSettings.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/package/PackageImplIDs.h"

namespace layoria::package {
namespace {

// Compares the whole language code exactly; a code not in the table, such as "en", gets the
// decimal point.
bool WritesDecimalComma(const std::string& language) {
  // The array's size must follow the list: a size too large would leave empty entries, and these
  // would match an empty language.
  static constexpr std::array<std::string_view, 22> kLanguages{"cs", "da", "de", "el", "es", "et", "fi", "fr",
                                                               "hr", "hu", "id", "it", "lt", "lv", "nb", "nl",
                                                               "pl", "pt", "ro", "ru", "sv", "tr"};
  for (std::string_view l : kLanguages)
    if (language == l) return true;
  return false;
}

class NumberFormatSettings final : public CZmUnknown<INumberFormatSettings> {
 public:
  explicit NumberFormatSettings(IZmUnknown* boss) : CZmUnknown<INumberFormatSettings>(boss) {}

  WideString GetDecimalSeparator() const override { return WideString(Comma() ? "," : "."); }
  // Mirrors the decimal separator, so the two never coincide: 1234.5 is written 1.234,5 with a
  // decimal comma and 1,234.5 without.
  WideString GetThousandsSeparator() const override { return WideString(Comma() ? "." : ","); }

 private:
  // Asked on each call and not stored, so a change of language shows at the next call.
  static bool Comma() { return WritesDecimalComma(LocaleSetting::GetLocale().GetLanguage()); }
};

}  // namespace

LAYORIA_REGISTER_IMPL(NumberFormatSettings, kNumberFormatSettingsImpl);

}  // namespace layoria::package
