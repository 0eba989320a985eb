/*
 * Holds one set of preflight options and brings changes to it through SetValues. The setters check
 * or normalize their argument, alter a copy of the values and pass that on; SetValues ignores a
 * copy equal to the present values, else stores it and notifies the engine. ReadWrite alone
 * transfers straight into the fields, without a notice.
 */
#include "layoria/preflight/Options.h"

#include "host/core/DebugAssert.h"
#include "host/core/IZmStream.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/preflight/PreflightEngine.h"
#include "layoria/preflight/Profile.h"

namespace layoria::preflight {

LAYORIA_REGISTER_PERSIST_IMPL(Options, kPreflightOptionsImpl);

bool OptionValues::operator==(const OptionValues& o) const {
  // The two strings are compared as WideString, which leaves out how a ZmString is to be
  // translated. A field added to OptionValues must be added here as well, or SetValues will ignore
  // a change to that field alone.
  return fOff == o.fOff && static_cast<const WideString&>(fProfileName) == o.fProfileName &&
         fUseEmbedded == o.fUseEmbedded && fPolicy == o.fPolicy && fEmbedInNewDocuments == o.fEmbedInNewDocuments &&
         fLayerChoice == o.fLayerChoice && fIncludePasteboard == o.fIncludePasteboard &&
         fIncludeNonPrinting == o.fIncludeNonPrinting && fScope == o.fScope &&
         static_cast<const WideString&>(fPageRange) == o.fPageRange;
}

void Options::SetValues(const OptionValues& values) {
  if (values == fValues) return;
  // PreDirty comes before the assignment and the notice after it, so that an engine reading the
  // options on the notice finds the new values.
  PreDirty();
  fValues = values;
  NotePreflightChange(this, PreflightEngine::Change::kOptions);
}

void Options::SetProfileName(const ZmString& name) {
  OptionValues changed = fValues;
  changed.fProfileName = StoredProfileText(name);
  SetValues(changed);
}

void Options::SetPageRange(const ZmString& range) {
  OptionValues changed = fValues;
  // The characters are kept and any translation mark is dropped, since a range such as "1-4" is
  // not a key.
  changed.fPageRange = ZmString(static_cast<const WideString&>(range), ZmString::kNoTranslate);
  SetValues(changed);
}

void Options::SetEmbeddedProfilePolicy(int32 policy) {
  // An unknown value asserts and leaves the earlier policy in place.
  if (policy != kUseEmbeddedProfile && policy != kUseWorkingProfile) {
    ZmAssertFail("IPreflightOptions::SetEmbeddedProfilePolicy: unknown policy");
    return;
  }
  Set(&OptionValues::fPolicy, policy);
}

void Options::SetLayerChoice(int32 choice) {
  // A range test, so it relies on the choices being consecutive from kVisiblePrintableLayers to
  // kAllLayers.
  if (choice < kVisiblePrintableLayers || choice > kAllLayers) {
    ZmAssertFail("IPreflightOptions::SetLayerChoice: unknown layer choice");
    return;
  }
  Set(&OptionValues::fLayerChoice, choice);
}

void Options::SetScope(int32 scope) {
  if (scope != kAllPages && scope != kPageRange) {
    ZmAssertFail("IPreflightOptions::SetScope: unknown scope");
    return;
  }
  Set(&OptionValues::fScope, scope);
}

// Reads through the interface, so it works for any implementation; null gives the defaults. Name
// and range are normalized as in the setters, so that IsEqual compares like with like.
OptionValues Options::ValuesOf(const IPreflightOptions* options) {
  OptionValues v;
  if (!options) return v;
  v.fOff = options->GetPreflightOff();
  v.fProfileName = StoredProfileText(options->GetProfileName());
  v.fUseEmbedded = options->GetUseEmbeddedProfile();
  v.fPolicy = options->GetEmbeddedProfilePolicy();
  v.fEmbedInNewDocuments = options->GetEmbedWorkingProfileInNewDocuments();
  v.fLayerChoice = options->GetLayerChoice();
  v.fIncludePasteboard = options->GetIncludePasteboard();
  v.fIncludeNonPrinting = options->GetIncludeNonPrinting();
  v.fScope = options->GetScope();
  v.fPageRange = ZmString(static_cast<const WideString&>(options->GetPageRange()), ZmString::kNoTranslate);
  return v;
}

void Options::CopyOptions(const IPreflightOptions* other) {
  // All fields go over in one SetValues, so a copy sends at most one notice.
  if (other && other != this) SetValues(ValuesOf(other));
}

bool Options::IsEqual(const IPreflightOptions* other) const { return other && ValuesOf(other) == fValues; }

void Options::ReadWrite(IZmStream* stream, ImplementationID) {
  // The order and types of these calls are the stored format; changing them would misread options
  // already saved.
  stream->XferBool(fValues.fOff);
  stream->XferZmString(fValues.fProfileName);
  stream->XferBool(fValues.fUseEmbedded);
  stream->XferInt32(fValues.fPolicy);
  stream->XferBool(fValues.fEmbedInNewDocuments);
  stream->XferInt32(fValues.fLayerChoice);
  stream->XferBool(fValues.fIncludePasteboard);
  stream->XferBool(fValues.fIncludeNonPrinting);
  stream->XferInt32(fValues.fScope);
  stream->XferZmString(fValues.fPageRange);
}

}  // namespace layoria::preflight
