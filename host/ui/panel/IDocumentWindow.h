// IDocumentWindow: the window side of a document's presentation
// (kDocumentWindowBoss, a window). Its content is the host's document window
// view: the layout view area above and the status bar below (the widgets of
// PanelIDs.h). The status bar's group receives status widgets that plug-ins
// install (IPreflightUIUtils::InstallStatusWidget).
#pragma once

#include "host/core/HostAPI.h"
#include "host/core/IZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/core/ZmString.h"
#include "host/ui/panel/PanelIDs.h"

class IControlView;
class IWindow;

class IDocumentWindow : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IDOCUMENTWINDOW };

  // The document shown and the presentation the window belongs to (not
  // counted; null when none was given).
  virtual const UIDRef& GetDocumentRef() const = 0;
  virtual void SetDocumentRef(const UIDRef& document) = 0;
  virtual IZmUnknown* GetPresentation() const = 0;
  virtual void SetPresentation(IZmUnknown* presentation) = 0;

  // Parts of the window (not counted).
  virtual IControlView* GetLayoutViewArea() const = 0;
  virtual IControlView* GetStatusBar() const = 0;

  // Opens the window and attaches the observers of its widgets (the status
  // widgets'), which follow the document while the window is open; closing
  // detaches them first. Document windows stay behind the other windows
  // (panels, dialogs): opening one puts it in front of the other document
  // windows only.
  virtual void OpenDocumentWindow() = 0;
  virtual void CloseDocumentWindow() = 0;

protected:
  ~IDocumentWindow() override = default;
};

namespace DocumentWindowUtils {
// A new document window (one reference, not open) of |title| for
// |document|, belonging to |presentation| (may be null). Every provider of
// IPreflightUIUtils is asked to install its status widget into it.
HOST_API IWindow* CreateDocumentWindow(const ZmString& title, const UIDRef& document, IZmUnknown* presentation);
}  // namespace DocumentWindowUtils
