// IPreflightProfile (kPreflightProfileImpl): name and description,
// persistent; the rule list is the boss's IPreflightRuleList.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/preflight/IPreflightProfile.h"

namespace layoria::preflight {

class Profile final : public CZmUnknown<IPreflightProfile> {
public:
  explicit Profile(IZmUnknown* boss) : CZmUnknown<IPreflightProfile>(boss) {}

  ZmString GetName() const override { return fName; }
  void SetName(const ZmString& name) override;
  ZmString GetDescription() const override { return fDescription; }
  void SetDescription(const ZmString& description) override;
  IPreflightRuleList* QueryRuleList() const override;

  void ReadWrite(IZmStream* stream, ImplementationID implementation);

private:
  ZmString fName;
  ZmString fDescription;
};

// A stored name or description as a ZmString: the built-in keys stay keys
// (translatable), anything else is plain text.
ZmString StoredProfileText(const WideString& text);

}  // namespace layoria::preflight
