// The session's yes/no preferences of output: IHiddenSpreadPrefs and
// IPageNamePrefs, kept in the application's preferences.
#include "host/core/CZmUnknown.h"
#include "host/package/IHiddenSpreadPrefs.h"
#include "host/package/IPageNamePrefs.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/package/PackageImplIDs.h"
#include "layoria/package/SessionPreferences.h"

namespace layoria::package {
namespace {

// Holds no state of its own: reading and writing both go through the session preferences under one
// key, so separate instances agree.
class HiddenSpreadPrefs final : public CZmUnknown<IHiddenSpreadPrefs> {
 public:
  explicit HiddenSpreadPrefs(IZmUnknown* boss) : CZmUnknown<IHiddenSpreadPrefs>(boss) {}
  // The false is handed over as the fallback value, so hidden spreads stay out unless the
  // preference says otherwise.
  bool GetIncludeHiddenSpreads() const override { return GetPreference(kKey, false); }
  ErrorCode SetIncludeHiddenSpreads(bool include) override { return SetPreference(kKey, include); }

 private:
  // The stored setting is found by this text; changing it would cut off values saved before.
  static constexpr const char* kKey = "Output.includeHiddenSpreads";
};

class PageNamePrefs final : public CZmUnknown<IPageNamePrefs> {
 public:
  explicit PageNamePrefs(IZmUnknown* boss) : CZmUnknown<IPageNamePrefs>(boss) {}
  bool GetAbsoluteNumbering() const override { return GetPreference(kKey, false); }
  ErrorCode SetAbsoluteNumbering(bool absolute) override { return SetPreference(kKey, absolute); }

 private:
  // Must stay different from the other preferences' keys, or two settings would share one value.
  static constexpr const char* kKey = "Pages.absoluteNumbering";
};

}  // namespace

LAYORIA_REGISTER_IMPL(HiddenSpreadPrefs, kHiddenSpreadPrefsImpl);
LAYORIA_REGISTER_IMPL(PageNamePrefs, kPageNamePrefsImpl);

}  // namespace layoria::package
