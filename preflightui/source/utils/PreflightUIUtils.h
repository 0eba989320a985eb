// Puts the preflight status widget into a document window's status bar
// (IPreflightUIUtils on the host's utilities boss; the host calls it for
// every document window it makes).
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/ui/panel/IPreflightUIUtils.h"

class PreflightUIUtils : public CZmUnknown<IPreflightUIUtils> {
public:
  explicit PreflightUIUtils(IZmUnknown* boss);
  ~PreflightUIUtils() override;

  // The widget goes into the status bar's group before the group's end
  // marker; the group widens by the widget's width and the widgets after
  // the group move right by as much.
  void InstallStatusWidget(IControlView* window, const UIDRef& document, bool withoutMenuButton) override;
};
