// The active context: the front document window's document, layout view and
// selection. It sits on the session's boss; changes are announced on the
// session's subject on the active-context protocol (IID_IACTIVECONTEXT):
// kActiveDocumentChangedMessage when the front document changes, then
// kActiveViewChangedMessage when the front view does (both, when another
// document comes to the front).
//
//   InterfacePtr<IActiveContext> context(QueryActiveContext());
//   InterfacePtr<ISubject> iACSubj(context);
//   iACSubj->AttachObserver(this, IID_IACTIVECONTEXT);
#pragma once

#include "host/core/ISession.h"
#include "host/core/IZmUnknown.h"
#include "host/doc/DocIDs.h"

class IDocument;
class ILayoutView;
class ISelectionManager;

class IActiveContext : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IACTIVECONTEXT };

  // Not counted; null when no document window is open.
  virtual IDocument* GetContextDocument() const = 0;
  virtual ILayoutView* GetContextView() const = 0;
  virtual ISelectionManager* GetContextSelection() const = 0;

protected:
  ~IActiveContext() override = default;
};

// The running session's active context with a new reference, or null.
inline IActiveContext* QueryActiveContext() {
  ISession* session = GetExecutionContextSession();
  return session ? static_cast<IActiveContext*>(session->QueryInterface(IID_IACTIVECONTEXT)) : nullptr;
}
