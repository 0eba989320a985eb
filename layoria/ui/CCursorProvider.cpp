/*
 * Gives a widget a single cursor, the one last stored by SetSingleCursor, whatever the position or
 * modifiers. The provider for edit boxes derives from it and answers with the text cursor while
 * the control view is enabled. In other cases, also when there is no view, it falls back to the
 * stored cursor.
 */
#include "host/ui/CCursorProvider.h"

#include "host/ui/IControlView.h"
#include "host/ui/UIIDs.h"
#include "layoria/core/HostImplementations.h"

using namespace layoria;

LAYORIA_REGISTER_IMPL(CCursorProvider, kCursorProviderImpl);

CCursorProvider::CCursorProvider(IZmUnknown* boss) : CZmUnknown<ICursorProvider>(boss) {}
CCursorProvider::~CCursorProvider() = default;

CursorSpec CCursorProvider::GetCursor(const ZmPoint&, EventModifiers) { return fCursor; }
bool CCursorProvider::CursorChangesWithPosition() const { return true; }
bool CCursorProvider::ModifiersAffectCursor() const { return false; }
bool CCursorProvider::ProvidesCursorWhileTracking() const { return false; }
void CCursorProvider::SetSingleCursor(const CursorSpec& cursor) { fCursor = cursor; }

namespace {
// Edit boxes show the text cursor while they are enabled.
class EditBoxCursorProvider final : public CCursorProvider {
public:
  explicit EditBoxCursorProvider(IZmUnknown* boss) : CCursorProvider(boss) {}
  CursorSpec GetCursor(const ZmPoint& location, EventModifiers modifiers) override {
    InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
    // Asked on each call and not remembered, so enabling or disabling the box shows at the next
    // request.
    if (view && view->IsEnabled()) return CursorSpec{kIBeamCursorID, kHostCursorPluginID, {}, 0, 0};
    return CCursorProvider::GetCursor(location, modifiers);
  }
};
}  // namespace

LAYORIA_REGISTER_IMPL(EditBoxCursorProvider, kEditBoxCursorProviderImpl);
