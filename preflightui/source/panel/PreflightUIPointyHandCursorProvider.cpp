/*
 * Decides which cursor a cell of the errors tree shows, from the cell's column provider and its
 * current text. It keeps no state of its own and asks for everything on each call.
 */
#include "preflightui/source/panel/PreflightUIPointyHandCursorProvider.h"

#include "host/ui/IControlView.h"
#include "host/ui/ITextControlData.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/IPreflightUIErrorInfoProvider.h"
#include "preflightui/source/panel/PreflightUIErrorNavigation.h"

CREATE_ZMINTERFACE(PreflightUIPointyHandCursorProvider, kPreflightUIPointyHandCursorProviderImpl)

PreflightUIPointyHandCursorProvider::PreflightUIPointyHandCursorProvider(IZmUnknown* boss) : CCursorProvider(boss) {}

CursorSpec PreflightUIPointyHandCursorProvider::GetCursor(const ZmPoint&, EventModifiers) {
  InterfacePtr<IPreflightUIErrorInfoProvider> provider(PreflightUIErrorNavigation::QueryCellProvider(GetBoss()));
  InterfacePtr<IControlView> cell(GetBoss(), IID_ICONTROLVIEW);
  InterfacePtr<ITextControlData> text(GetBoss(), IID_ITEXTCONTROLDATA);
  // The three pointers are tested first because the later conditions call through them. The widget
  // ID must match the provider's, so another widget on which a provider is found does not get the
  // hand.
  if (provider && cell && text && cell->GetWidgetID() == provider->GetWidgetID() && provider->IsActionable() &&
      !text->GetString().empty())
    return CursorSpec{kPointingHandCursorID, kHostCursorPluginID, {}, 0, 0};
  return CursorSpec{};
}

// GetCursor ignores the location but reads the cell's present text, so its answer can differ
// between calls.
bool PreflightUIPointyHandCursorProvider::CursorChangesWithPosition() const { return true; }

bool PreflightUIPointyHandCursorProvider::ProvidesCursorWhileTracking() const { return false; }
