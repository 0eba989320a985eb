// Small steps the preflight views take on documents and the engine: the
// front document's database, whether a database is a document's, the
// engine's profile lists and options, and changing a document's options
// through the engine.
#pragma once

#include <functional>

#include "host/core/ZmString.h"

class IDataBase;
class IObserver;
class IPreflightManager;
class IPreflightOptions;
class IPreflightProfile;
class IPreflightProfileList;

namespace PreflightUIDocumentUtils {
// The running engine (new reference), or null.
IPreflightManager* QueryEngine();
// The database of the front document, null when no document window is open.
IDataBase* GetFrontDocumentDataBase();
// Whether |db| is an open document's (its root boss is a document).
bool IsDocumentDataBase(const IDataBase* db);

// New references, or null. A null |db| gives the application's.
IPreflightProfileList* QueryProfileList(IDataBase* db);
IPreflightOptions* QueryOptions(IDataBase* db);
// The application profile of that stored name, or null.
IPreflightProfile* QueryApplicationProfile(const WideString& name);

// Hands a copy of the document's options to |change| and stores the copy
// when |change| answers true and the copy differs from what is stored.
// kSuccess when nothing needed storing.
ErrorCode ChangeDocumentOptions(IDataBase* document, const std::function<bool(IPreflightOptions*)>& change);

// What an observer follows of a document (null: of the application).
enum Followed : uint32 {
  kOptions = 0x1,        // its preflight options, regularly
  kOptionsLazily = 0x2,  // the same, lazily
  kProfileLists = 0x4,   // its profile list (additions, removals, contents), lazily
  kPageLists = 0x8,      // its pages and page names, regularly
};
// Attaches |observer| (sitting under |attachID| on its boss) to what
// |followed| names of |db|, or detaches it. Detaching from a document that
// has closed does nothing: its objects went with it.
void Follow(IObserver* observer, InterfaceID attachID, IDataBase* db, uint32 followed, bool attach);
}  // namespace PreflightUIDocumentUtils
