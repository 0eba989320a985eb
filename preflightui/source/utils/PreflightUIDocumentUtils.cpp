/*
 * Looks up the preflight engine's profile lists and options for one document or, given a null
 * database, for the application, and lets views change or observe them. Each lookup asks for the
 * engine afresh and answers null when there is none, so callers test the result. A document's
 * options are changed on a copy that an engine command then stores. Follow finds its subjects
 * through the same lookups, and detaching needs the same flags and attach ID that were used to
 * attach.
 */
#include "preflightui/source/utils/PreflightUIDocumentUtils.h"

#include "host/core/IDataBase.h"
#include "host/core/IObjectModel.h"
#include "host/core/IObserver.h"
#include "host/core/ISubject.h"
#include "host/core/InterfacePtr.h"
#include "host/core/UIDRef.h"
#include "host/core/Utils.h"
#include "host/doc/DocIDs.h"
#include "host/doc/IDocument.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/preflight/PreflightCmdUtils.h"

namespace PreflightUIDocumentUtils {

IPreflightManager* QueryEngine() { return QueryPreflightManager(); }

IDataBase* GetFrontDocumentDataBase() {
  Utils<ILayoutUIUtils> layout;
  IDocument* front = layout ? layout->GetFrontDocument() : nullptr;
  return front ? ::GetDataBase(front) : nullptr;
}

bool IsDocumentDataBase(const IDataBase* db) {
  if (!db) return false;
  // A database may have no root object, so the invalid UID is ruled out before its class is asked
  // for.
  const UID root = db->GetRootUID();
  return root != kInvalidUID && db->GetClass(root) == kDocBoss;
}

IPreflightProfileList* QueryProfileList(IDataBase* db) {
  InterfacePtr<IPreflightManager> engine(QueryEngine());
  if (!engine) return nullptr;
  return db ? engine->QueryProfileList(db) : engine->QueryApplicationProfileList();
}

IPreflightOptions* QueryOptions(IDataBase* db) {
  InterfacePtr<IPreflightManager> engine(QueryEngine());
  if (!engine) return nullptr;
  return db ? engine->QueryOptions(db) : engine->QueryApplicationOptions();
}

IPreflightProfile* QueryApplicationProfile(const WideString& name) {
  InterfacePtr<IPreflightProfileList> profiles(QueryProfileList(nullptr));
  return profiles ? profiles->QueryProfileByName(name) : nullptr;
}

ErrorCode ChangeDocumentOptions(IDataBase* document, const std::function<bool(IPreflightOptions*)>& change) {
  InterfacePtr<IPreflightOptions> stored(QueryOptions(document));
  // QueryOptions answers a null database with the application's options, so finding some is not
  // enough: the database must also prove to be a document's before a document command is given it.
  if (!stored || !IsDocumentDataBase(document)) return kPreflightNoDocumentError;
  InterfacePtr<IPreflightOptions> copy(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
  if (!copy) return kFailure;
  copy->CopyOptions(stored.get());
  // A refusal by the callback and an edit that changes nothing both end as kSuccess without a
  // command, so the caller cannot tell them apart by the result.
  if (!change(copy.get()) || copy->IsEqual(stored.get())) return kSuccess;
  return PreflightCmdUtils::SetDocumentOptions(document, copy.get());
}

namespace {
void Attach(IObserver* observer, InterfaceID attachID, const IZmUnknown* target, ProtocolID protocol, bool lazily,
            bool attach) {
  InterfacePtr<ISubject> subject(target, IID_ISUBJECT);
  if (!subject) return;
  // Lazy and regular attachments go through separate calls, so a detach must pass the same value
  // of lazily as the attach did.
  if (lazily && attach) subject->AttachLazyObserver(observer, protocol, attachID);
  else if (lazily) subject->DetachLazyObserver(observer, protocol, attachID);
  else if (attach) subject->AttachObserver(observer, protocol, attachID);
  else subject->DetachObserver(observer, protocol, attachID);
}
}  // namespace

void Follow(IObserver* observer, InterfaceID attachID, IDataBase* db, uint32 followed, bool attach) {
  InterfacePtr<IPreflightManager> engine(QueryEngine());
  if (!engine || !observer) return;
  IDataBase* owner = db ? db : engine->GetApplicationDataBase();
  // Both option flags together (0x1 | 0x2 = 0x3) make one attachment, and the lazy kind wins.
  if (followed & (kOptions | kOptionsLazily)) {
    InterfacePtr<IPreflightOptions> options(QueryOptions(db));
    // Options that live in another database than the one asked for are passed over, so the
    // observer is not tied to an object of a different owner.
    if (options && options->GetOptionsDataBase() == owner)
      Attach(observer, attachID, options.get(), IID_IPREFLIGHTOPTIONS, (followed & kOptionsLazily) != 0, attach);
  }
  if (followed & kProfileLists) {
    InterfacePtr<IPreflightProfileList> profiles(QueryProfileList(db));
    if (profiles && profiles->GetProfileDataBase() == owner) {
      Attach(observer, attachID, profiles.get(), IID_IPREFLIGHTPROFILELIST, true, attach);
      Attach(observer, attachID, profiles.get(), IID_IPREFLIGHTPROFILE, true, attach);
    }
  }
  // The engine is asked about the database before IsDocumentDataBase calls into it. Keep that
  // order, since a detach may come after the document has closed.
  if ((followed & kPageLists) && db && engine->HasPreflightData(db) && IsDocumentDataBase(db)) {
    InterfacePtr<IZmUnknown> document(db->Instantiate(db->GetRootUID(), IID_IUNKNOWN));
    Attach(observer, attachID, document.get(), IID_IPAGELIST, false, attach);
    Attach(observer, attachID, document.get(), IID_IPAGENUMBERING, false, attach);
  }
}

}  // namespace PreflightUIDocumentUtils
