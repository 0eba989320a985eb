// The view of the rules tree: the host's tree view with the rules tree's
// scroller. Its resource may ask it to show the working profile as soon as
// it is made (the tree's "boolData": true); that is how the rules tree is
// opened on its own, in view 5010, without the profiles dialog's controller,
// which otherwise loads the profile.
#pragma once

#include "host/ui/tree/LMTreeWidgetControlView.h"

class ProfileDlgRulesTVWidgetView : public LMTreeWidgetControlView {
 public:
  explicit ProfileDlgRulesTVWidgetView(IZmUnknown* boss);

  ClassID GetScrollerClass() const override;
  IControlView* CreateScroller() const override;
  void DoPostCreate() override;

 private:
  // Loads the front document's profile in use (its embedded one when its
  // options say so), else the working profile, else the built-in one, into
  // the dialog the tree lies in.
  void LoadWorkingProfile();
};
