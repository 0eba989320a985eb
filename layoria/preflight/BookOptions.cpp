/*
 * Keeps a book's preflight options as one block of values that is compared, replaced and stored as
 * a whole. The single-option setters copy the block, change one field and pass it to SetValues,
 * which alone marks the object dirty and tells the engine. Copying and comparing read the other
 * side through its interface, so it may be any implementation. ReadWrite works on the block
 * directly and raises no change.
 */
#include "layoria/preflight/BookOptions.h"

#include "host/core/DebugAssert.h"
#include "host/core/IZmStream.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/preflight/PreflightEngine.h"
#include "layoria/preflight/Profile.h"

namespace layoria::preflight {

LAYORIA_REGISTER_PERSIST_IMPL(BookOptions, kPreflightBookOptionsImpl);

// The profile name is compared as WideString, so only that view of the two ZmStrings decides.
bool BookOptionValues::operator==(const BookOptionValues& o) const {
  return fEntirePublication == o.fEntirePublication && fLayerChoice == o.fLayerChoice &&
         fIncludePasteboard == o.fIncludePasteboard && fIncludeNonPrinting == o.fIncludeNonPrinting &&
         fPolicy == o.fPolicy && static_cast<const WideString&>(fProfileName) == o.fProfileName;
}

void BookOptions::SetValues(const BookOptionValues& values) {
  // Setting what is already there neither dirties the book nor notifies the engine.
  if (values == fValues) return;
  // PreDirty has to come before the assignment, and the notification after it, so that the engine
  // sees the new values.
  PreDirty();
  fValues = values;
  NotePreflightChange(this, PreflightEngine::Change::kBookOptions);
}

void BookOptions::SetEntirePublication(bool entire) {
  BookOptionValues v = fValues;
  v.fEntirePublication = entire;
  SetValues(v);
}

void BookOptions::SetLayerChoice(int32 choice) {
  // The range test relies on the layer choices being consecutive constants; a choice added outside
  // these two ends would be refused here.
  if (choice < IPreflightOptions::kVisiblePrintableLayers || choice > IPreflightOptions::kAllLayers) {
    ZmAssertFail("IPreflightBookOptions::SetLayerChoice: unknown layer choice");
    return;
  }
  BookOptionValues v = fValues;
  v.fLayerChoice = choice;
  SetValues(v);
}

void BookOptions::SetIncludePasteboard(bool include) {
  BookOptionValues v = fValues;
  v.fIncludePasteboard = include;
  SetValues(v);
}

void BookOptions::SetIncludeNonPrinting(bool include) {
  BookOptionValues v = fValues;
  v.fIncludeNonPrinting = include;
  SetValues(v);
}

void BookOptions::SetEmbeddedProfilePolicy(int32 policy) {
  if (policy != IPreflightOptions::kUseEmbeddedProfile && policy != IPreflightOptions::kUseWorkingProfile) {
    ZmAssertFail("IPreflightBookOptions::SetEmbeddedProfilePolicy: unknown policy");
    return;
  }
  BookOptionValues v = fValues;
  v.fPolicy = policy;
  SetValues(v);
}

void BookOptions::SetProfileName(const ZmString& name) {
  BookOptionValues v = fValues;
  // ValuesOf puts names through the same StoredProfileText, so a name set here and one copied from
  // another object compare alike.
  v.fProfileName = StoredProfileText(name);
  SetValues(v);
}

BookOptionValues BookOptions::ValuesOf(const IPreflightBookOptions* options) {
  BookOptionValues v;
  // Null yields the defaults of BookOptionValues.
  if (!options) return v;
  v.fEntirePublication = options->GetEntirePublication();
  v.fLayerChoice = options->GetLayerChoice();
  v.fIncludePasteboard = options->GetIncludePasteboard();
  v.fIncludeNonPrinting = options->GetIncludeNonPrinting();
  v.fPolicy = options->GetEmbeddedProfilePolicy();
  v.fProfileName = StoredProfileText(options->GetProfileName());
  return v;
}

void BookOptions::CopyOptions(const IPreflightBookOptions* other) {
  if (other && other != this) SetValues(ValuesOf(other));
}

bool BookOptions::IsEqual(const IPreflightBookOptions* other) const {
  // Null is tested first because ValuesOf(nullptr) returns the defaults and would otherwise equal
  // an untouched object.
  return other && ValuesOf(other) == fValues;
}

// The order and types of these calls are the stored layout, so moving or inserting one changes how
// existing data is read.
void BookOptions::ReadWrite(IZmStream* stream, ImplementationID) {
  stream->XferBool(fValues.fEntirePublication);
  stream->XferInt32(fValues.fLayerChoice);
  stream->XferBool(fValues.fIncludePasteboard);
  stream->XferBool(fValues.fIncludeNonPrinting);
  stream->XferInt32(fValues.fPolicy);
  stream->XferZmString(fValues.fProfileName);
}

}  // namespace layoria::preflight
