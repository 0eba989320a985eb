// The document window's profile drop-down as the status bar shows it: no
// border or shadow, only the chosen name and the arrow, so that it sits in
// the bar like its texts. (A click outside the open list that closes it
// goes on to the widget under the mouse: the host's drop-down handling
// does that for every drop-down.)
#pragma once

#include "host/ui/LMDropDownListView.h"

class PreflightUIProfileNameNoShadowDDLView : public LMDropDownListView {
public:
  explicit PreflightUIProfileNameNoShadowDDLView(IZmUnknown* boss);
  ~PreflightUIProfileNameNoShadowDDLView() override;

protected:
  void DrawDropDownButton(IGraphicsContext* context) override;
};
