// IPreflightUIUtils: the utility a preflight plug-in provides to put its
// status widget into a document window's status bar. The host calls it for
// every document window it makes (DocumentWindowUtils::CreateDocumentWindow).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/ui/panel/PanelIDs.h"

class IControlView;

class IPreflightUIUtils : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPREFLIGHTUIUTILS };

  // |window| is the document window's widget (its root view), |document|
  // the document it shows; |withoutMenuButton| leaves the widget's menu
  // button out.
  virtual void InstallStatusWidget(IControlView* window, const UIDRef& document, bool withoutMenuButton) = 0;

protected:
  ~IPreflightUIUtils() override = default;
};
