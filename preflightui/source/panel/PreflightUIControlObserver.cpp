/*
 * Attaches in a fixed order: the application's objects, the base observer, the control, and then a
 * first Refresh once these are followed. AutoDetach goes through the same parts in reverse.
 */
#include "preflightui/source/panel/PreflightUIControlObserver.h"

#include "preflightui/source/utils/PreflightUIDocumentUtils.h"

PreflightUIControlObserver::PreflightUIControlObserver(IZmUnknown* boss, uint32 ofDocument, uint32 ofApplication)
    : ActiveSelectionObserver(boss), fOfDocument(ofDocument), fOfApplication(ofApplication) {}

PreflightUIControlObserver::~PreflightUIControlObserver() = default;

void PreflightUIControlObserver::AutoAttach() {
  PreflightUIDocumentUtils::Follow(this, GetAttachID(), nullptr, fOfApplication, true);
  ActiveSelectionObserver::AutoAttach();
  AttachToControls(true);
  Refresh();
}

void PreflightUIControlObserver::AutoDetach() {
  AttachToControls(false);
  ActiveSelectionObserver::AutoDetach();
  PreflightUIDocumentUtils::Follow(this, GetAttachID(), nullptr, fOfApplication, false);
}

void PreflightUIControlObserver::AttachToSelectionSubject(ISelectionManager* selection) {
  fDocument = selection ? selection->GetDataBase() : nullptr;
  if (fDocument) PreflightUIDocumentUtils::Follow(this, GetAttachID(), fDocument, fOfDocument, true);
}

// The database remembered while attaching is used, not the argument, so the objects let go are
// those that were followed; null means there were none.
void PreflightUIControlObserver::DetachFromSelectionSubject(ISelectionManager*) {
  if (fDocument) PreflightUIDocumentUtils::Follow(this, GetAttachID(), fDocument, fOfDocument, false);
  fDocument = nullptr;
}
