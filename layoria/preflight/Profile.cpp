/*
 * Holds a profile's name and description and reports real changes of them to the engine; the rules
 * live in a separate rule list on the same boss. Setting an equal value does nothing, which spares
 * the engine needless change notes.
 */
#include "layoria/preflight/Profile.h"

#include "host/core/IZmStream.h"
#include "host/preflight/IPreflightRuleList.h"
#include "host/preflight/PreflightTypes.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/preflight/PreflightEngine.h"

namespace layoria::preflight {

LAYORIA_REGISTER_PERSIST_IMPL(Profile, kPreflightProfileImpl);

// Only an exact match with one of the two built-in keys is marked for translation; a typed name
// such as "Print" stays literal.
ZmString StoredProfileText(const WideString& text) {
  if (text == WideString(kDefaultProfileNameKey) || text == WideString(kDefaultProfileDescriptionKey))
    return ZmString(text, ZmString::kTranslate);
  return ZmString(text, ZmString::kNoTranslate);
}

namespace {
// What is stored: the text, and whether it is a key (the flags of a typed
// name do not matter once stored).
bool SameStored(const ZmString& a, const ZmString& b) { return static_cast<const WideString&>(a) == b; }
}  // namespace

void Profile::SetName(const ZmString& name) {
  // The same text with a different translate flag still counts as a change.
  if (SameStored(name, fName) && name.IsTranslatable() == fName.IsTranslatable()) return;
  PreDirty();
  fName = name;
  NotePreflightChange(this, PreflightEngine::Change::kProfile);
}

void Profile::SetDescription(const ZmString& description) {
  if (SameStored(description, fDescription) && description.IsTranslatable() == fDescription.IsTranslatable())
    return;
  PreDirty();
  fDescription = description;
  NotePreflightChange(this, PreflightEngine::Change::kProfile);
}

IPreflightRuleList* Profile::QueryRuleList() const {
  return static_cast<IPreflightRuleList*>(QueryInterface(IID_IPREFLIGHTRULELIST));
}

// Serves reading and writing alike, so the order of the two transfers is the stored layout.
// Reading fills the fields directly, without the setters' change notes.
void Profile::ReadWrite(IZmStream* stream, ImplementationID) {
  stream->XferZmString(fName);
  stream->XferZmString(fDescription);
}

}  // namespace layoria::preflight
