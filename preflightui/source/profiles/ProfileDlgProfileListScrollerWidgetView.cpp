// The scroller of the profile list: no room above the first row, two points
// beneath the last.
#include "host/ui/tree/LMTreeScrollerWidgetView.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

class ProfileDlgProfileListScrollerWidgetView : public LMTreeScrollerWidgetView {
 public:
  explicit ProfileDlgProfileListScrollerWidgetView(IZmUnknown* boss) : LMTreeScrollerWidgetView(boss) {
    SetContentInsets(0, 2);
  }
};

CREATE_PERSIST_ZMINTERFACE(ProfileDlgProfileListScrollerWidgetView, kProfileDlgProfileListScrollerWidgetViewImpl)
