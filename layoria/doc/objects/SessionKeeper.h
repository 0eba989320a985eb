// The lifecycle that the host's kinds of open objects share (the documents
// of DocumentWorkspace, the books of BookShelf): a keeper in the run's
// context holds the kind's object for the running session. The object is
// made when first asked for while a session runs, and ends quietly (its
// objects close without broadcasts; the document listeners are still told)
// when its session ends, when a new session finds it left over, or when
// the application ends.
//
//   class Shelf {
//   public:
//     static Shelf* Current() { return SessionKeeper<Shelf>::Current(); }
//     ISession* GetSession() const;
//     void CloseQuietly();
//   private:
//     friend class SessionKeeper<Shelf>;
//     explicit Shelf(ISession* session);
//   };
//   LAYORIA_RUN_REGISTRY(SessionKeeper<Shelf>, RunRank::kBooks);
#pragma once

#include <memory>

#include "host/core/ISession.h"
#include "layoria/core/RunContext.h"

namespace layoria::doc {

template <class T>
class SessionKeeper final : public RunRegistry {
public:
  ~SessionKeeper() override { End(); }

  // The running session's object, made now when there is none; while it
  // ends, the one that is ending; without a session, what is left (or null).
  static T* Current() {
    SessionKeeper* keeper = RunContext::Find<SessionKeeper>();
    if (!keeper) return nullptr;
    ISession* session = GetExecutionContextSession();
    if (keeper->fEnding || !session) return keeper->fObject.get();
    if (keeper->fObject && keeper->fObject->GetSession() != session) keeper->End();
    if (!keeper->fObject) keeper->fObject.reset(new T(session));
    return keeper->fObject.get();
  }
  // The object if there is one, without making one.
  static T* Existing() {
    SessionKeeper* keeper = RunContext::Find<SessionKeeper>();
    return keeper ? keeper->fObject.get() : nullptr;
  }
  // Closes the object's contents quietly and lets it go.
  static void EndSession() {
    if (SessionKeeper* keeper = RunContext::Find<SessionKeeper>()) keeper->End();
  }

  void Close() override { End(); }

private:
  void End() {
    if (fEnding || !fObject) return;
    fEnding = true;
    fObject->CloseQuietly();
    fObject.reset();
    fEnding = false;
  }

  std::unique_ptr<T> fObject;
  bool fEnding = false;
};

}  // namespace layoria::doc
