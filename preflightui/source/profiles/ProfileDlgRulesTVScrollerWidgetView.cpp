// The scroller of the rules tree: the host's, with the first row two points
// below its top and one point of room beneath the last.
#include "host/ui/tree/LMTreeScrollerWidgetView.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

class ProfileDlgRulesTVScrollerWidgetView : public LMTreeScrollerWidgetView {
 public:
  explicit ProfileDlgRulesTVScrollerWidgetView(IZmUnknown* boss) : LMTreeScrollerWidgetView(boss) {
    SetContentInsets(2, 1);
  }
};

CREATE_PERSIST_ZMINTERFACE(ProfileDlgRulesTVScrollerWidgetView, kProfileDlgRulesTVScrollerWidgetViewImpl)
