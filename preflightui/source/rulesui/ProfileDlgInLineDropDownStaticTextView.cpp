// The static text of a drop-down in-line field: the choice and an arrow.
#include "preflightui/source/rulesui/ProfileDlgInLineStaticTextView.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

class ProfileDlgInLineDropDownStaticTextView : public ProfileDlgInLineStaticTextView {
 public:
  explicit ProfileDlgInLineDropDownStaticTextView(IZmUnknown* boss) : ProfileDlgInLineStaticTextView(boss) {}

  void Draw(IGraphicsContext* context) override { DrawContent(context, GetLocalFrame(), 3, true); }
};

CREATE_PERSIST_ZMINTERFACE(ProfileDlgInLineDropDownStaticTextView, kProfileDlgInLineDropDownStaticTextViewImpl)
