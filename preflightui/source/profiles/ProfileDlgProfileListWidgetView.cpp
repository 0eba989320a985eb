// The view of the profile list: the host's tree view with the list's own scroller.
#include "host/core/IObjectModel.h"
#include "host/ui/tree/LMTreeWidgetControlView.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/profiles/ProfileListIDs.h"

class ProfileDlgProfileListWidgetView : public LMTreeWidgetControlView {
 public:
  explicit ProfileDlgProfileListWidgetView(IZmUnknown* boss) : LMTreeWidgetControlView(boss) {}

  ClassID GetScrollerClass() const override { return kProfileDlgProfileListScrollerWidgetBoss; }
  IControlView* CreateScroller() const override {
    return ::CreateObject2<IControlView>(kProfileDlgProfileListScrollerWidgetBoss, IID_ICONTROLVIEW);
  }
};

CREATE_PERSIST_ZMINTERFACE(ProfileDlgProfileListWidgetView, kProfileDlgProfileListWidgetViewImpl)
