// The base of the observers of the Preflight panel's upper controls: each
// follows its own control, what it names of the front document (its
// preflight options, profiles, pages) and of the application, and shows
// the front document's state again whenever another document comes to the
// front.
#pragma once

#include "host/doc/ActiveSelectionObserver.h"

class IDataBase;

class PreflightUIControlObserver : public ActiveSelectionObserver {
public:
  // |ofDocument| and |ofApplication|: PreflightUIDocumentUtils::Followed bits.
  PreflightUIControlObserver(IZmUnknown* boss, uint32 ofDocument, uint32 ofApplication);
  ~PreflightUIControlObserver() override;

  void AutoAttach() override;
  void AutoDetach() override;

protected:
  void AttachToSelectionSubject(ISelectionManager* selection) override;
  void DetachFromSelectionSubject(ISelectionManager* selection) override;
  void HandleActiveSelectionChanged() override { Refresh(); }

  // Attaches to (or detaches from) the subjects of the control itself.
  virtual void AttachToControls(bool attach) = 0;
  // Shows the state of the front document (of the application without one).
  virtual void Refresh() = 0;

private:
  uint32 fOfDocument;
  uint32 fOfApplication;
  IDataBase* fDocument = nullptr;  // whose objects are followed
};
