// IPreflightOptions (kPreflightOptionsImpl): persistent on the preflight data
// boss of the application and of each document; free-standing on
// kPreflightOptionsBoss.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/PreflightTypes.h"
#include "layoria/core/LayoriaAPI.h"

namespace layoria::preflight {

// The option values as plain data, so that a whole set can be copied, compared and replaced in one
// go.
struct OptionValues {
  // When set, PreflightEngine::Reconsider turns the document's process off instead of restarting
  // it.
  bool fOff = false;
  // Starts as the key of the built-in profile. A name that no profile has is not an error: the
  // engine falls back to another profile.
  ZmString fProfileName{kDefaultProfileNameKey};
  // Makes the engine look for fProfileName in the document's own list first; with no profile
  // there, the application's list is used.
  bool fUseEmbedded = false;
  int32 fPolicy = IPreflightOptions::kUseEmbeddedProfile;
  bool fEmbedInNewDocuments = false;
  int32 fLayerChoice = IPreflightOptions::kVisiblePrintableLayers;
  bool fIncludePasteboard = false;
  bool fIncludeNonPrinting = false;
  int32 fScope = IPreflightOptions::kAllPages;
  // Text as typed, not a translation key.
  ZmString fPageRange{"", ZmString::kNoTranslate};

  bool operator==(const OptionValues& o) const;
};

// The getters read fValues directly. The setters of the yes/no options go through Set, which hands
// a changed copy of the whole to SetValues.
class LAYORIA_API Options final : public CZmUnknown<IPreflightOptions> {
public:
  explicit Options(IZmUnknown* boss) : CZmUnknown<IPreflightOptions>(boss) {}

  bool GetPreflightOff() const override { return fValues.fOff; }
  void SetPreflightOff(bool off) override { Set(&OptionValues::fOff, off); }
  ZmString GetProfileName() const override { return fValues.fProfileName; }
  void SetProfileName(const ZmString& name) override;
  bool GetUseEmbeddedProfile() const override { return fValues.fUseEmbedded; }
  void SetUseEmbeddedProfile(bool embedded) override { Set(&OptionValues::fUseEmbedded, embedded); }
  int32 GetEmbeddedProfilePolicy() const override { return fValues.fPolicy; }
  void SetEmbeddedProfilePolicy(int32 policy) override;
  bool GetEmbedWorkingProfileInNewDocuments() const override { return fValues.fEmbedInNewDocuments; }
  void SetEmbedWorkingProfileInNewDocuments(bool embed) override { Set(&OptionValues::fEmbedInNewDocuments, embed); }
  int32 GetLayerChoice() const override { return fValues.fLayerChoice; }
  void SetLayerChoice(int32 choice) override;
  bool GetIncludePasteboard() const override { return fValues.fIncludePasteboard; }
  void SetIncludePasteboard(bool include) override { Set(&OptionValues::fIncludePasteboard, include); }
  bool GetIncludeNonPrinting() const override { return fValues.fIncludeNonPrinting; }
  void SetIncludeNonPrinting(bool include) override { Set(&OptionValues::fIncludeNonPrinting, include); }
  int32 GetScope() const override { return fValues.fScope; }
  void SetScope(int32 scope) override;
  ZmString GetPageRange() const override { return fValues.fPageRange; }
  void SetPageRange(const ZmString& range) override;
  void CopyOptions(const IPreflightOptions* other) override;
  bool IsEqual(const IPreflightOptions* other) const override;
  IDataBase* GetOptionsDataBase() const override { return ::GetDataBase(this); }

  void ReadWrite(IZmStream* stream, ImplementationID implementation);

  // A reference to the live values, so later changes show through it; copy them to keep a state.
  const OptionValues& GetValues() const { return fValues; }
  // Replaces the whole set at once.
  void SetValues(const OptionValues& values);
  static OptionValues ValuesOf(const IPreflightOptions* options);

private:
  // Setting fOff to true on the defaults copies the values, changes that one member and passes the
  // copy to SetValues. A second call with true stops at the comparison, so setting the same value
  // again does not count as a change. fValues itself is not touched here.
  template <class T>
  void Set(T OptionValues::*member, const T& value) {
    if (fValues.*member == value) return;
    OptionValues changed = fValues;
    changed.*member = value;
    SetValues(changed);
  }
  OptionValues fValues;
};

}  // namespace layoria::preflight
