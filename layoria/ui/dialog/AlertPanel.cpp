/*
 * Draws an alert's panel and turns a press on one of its buttons into the alert's answer. The view
 * and the observer meet only in the shared IAlertData: the code that runs the alert sets the icon
 * and default button before the dialog opens, the view reads them at each draw, and the observer
 * stores the pressed button and the check box. The observer asks the dialog to close only after
 * that, so the answer is complete when the waiting code reads it. Button numbers and widget IDs
 * are converted by the two functions at the top, which need the three IDs to be consecutive.
 */
#include "layoria/ui/dialog/AlertPanel.h"

#include <cmath>

#include "host/core/CObserver.h"
#include "host/core/CZmUnknown.h"
#include "host/ui/IControlView.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/IWindow.h"
#include "host/ui/LMPanelView.h"
#include "host/ui/WindowUtils.h"
#include "host/ui/dialog/CAlert.h"
#include "host/ui/dialog/IDialog.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"

namespace layoria {

// There is no range check: 0 would give the ID just below button 1, so callers that may hold 0 (no
// such button) test for it first.
WidgetID AlertPanel::ButtonWidget(int16 number) { return kAlertButton1WidgetID + static_cast<WidgetID>(number - 1); }

int16 AlertPanel::ButtonNumber(WidgetID widgetID) {
  return widgetID >= kAlertButton1WidgetID && widgetID <= kAlertButton3WidgetID
             ? static_cast<int16>(widgetID - kAlertButton1WidgetID + 1)
             : 0;
}

namespace {
// Scales components from 0 to 1 to 16 bits, so 0.20 becomes 13107 and 1.0 becomes 65535. A
// component above 1 would not fit and would wrap in the cast.
RGBColor Rgb(double r, double g, double b) {
  auto channel = [](double v) { return static_cast<uint16>(std::lround(v * 65535.0)); };
  return RGBColor{channel(r), channel(g), channel(b)};
}

class AlertData final : public CZmUnknown<IAlertData> {
public:
  explicit AlertData(IZmUnknown* boss) : CZmUnknown<IAlertData>(boss) {}
};

// The alert's panel: the window background, the icon at the left and a ring
// around the default button.
class AlertPanelView final : public LMPanelView {
public:
  explicit AlertPanelView(IZmUnknown* boss) : LMPanelView(boss) {}

  void Draw(IGraphicsContext* context) override {
    // The base class draws first so that nothing it paints covers the ring.
    LMPanelView::Draw(context);
    IGraphicsPort* port = context->GetPort();
    InterfacePtr<IAlertData> data(this, IID_IALERTDATA);
    InterfacePtr<IPanelControlData> children(this, IID_IPANELCONTROLDATA);
    if (!port || !data || !children || data->fDefaultButton == 0) return;
    IControlView* button = children->FindWidget(AlertPanel::ButtonWidget(data->fDefaultButton), 1);
    if (!button || !button->IsVisible()) return;
    ZmRect ring = button->GetFrame();
    // The negative inset grows the frame by 2 on each side. The stroke of width 2 is centred on
    // that path, so it covers the band from 1 to 3 units outside the button.
    ring.Inset(-2.0, -2.0);
    WidgetDrawing::SetColor(port, WidgetDrawing::Color(kInterfaceFocusRing));
    port->setlinewidth(2.0);
    WidgetDrawing::RoundedRectPath(port, ring, 5.0);
    port->stroke();
  }

protected:
  void LM_Draw(IGraphicsContext* context) override {
    IGraphicsPort* port = context->GetPort();
    if (!port) return;
    WidgetDrawing::FillRect(port, GetLocalFrame(), WidgetDrawing::Color(kInterfaceWindowBackground));
    InterfacePtr<IAlertData> data(this, IID_IALERTDATA);
    if (data && data->fIcon != CAlert::kNoIcon) DrawIcon(port, data->fIcon, ZmRect(16, 16, 48, 48));
  }

private:
  // Warnings get a triangle, the rest a disc. A value that is none of the three known icons falls
  // through to the blue disc with the "!" mark.
  static void DrawIcon(IGraphicsPort* port, int32 icon, const ZmRect& r) {
    const bool warning = icon == CAlert::kWarningIcon;
    const RGBColor fill = icon == CAlert::kErrorIcon ? Rgb(0.80, 0.16, 0.16)
                          : warning                  ? Rgb(0.96, 0.74, 0.10)
                                                     : Rgb(0.20, 0.45, 0.80);
    WidgetDrawing::SetColor(port, fill);
    port->newpath();
    if (warning) {
      port->moveto(r.CenterX(), r.Top() + 1);
      port->lineto(r.Right() - 1, r.Bottom() - 2);
      port->lineto(r.Left() + 1, r.Bottom() - 2);
      port->closepath();
    } else {
      WidgetDrawing::EllipsePath(port, r);
    }
    port->fill();
    // The mark: "!" for warnings and errors, "i" for notes.
    const RGBColor mark = warning ? Rgb(0.15, 0.12, 0.05) : Rgb(1.0, 1.0, 1.0);
    const bool note = icon == CAlert::kNoteIcon;
    const ZmReal x = r.CenterX() - 2.0;
    // The warning's mark starts lower because the triangle is narrow near its tip. For the
    // rectangle from 16 to 48, its bar runs from 27 to 36 and its dot from 39 to 43.
    const ZmReal top = r.Top() + (warning ? 11.0 : 7.0);
    if (note) {
      WidgetDrawing::FillRect(port, ZmRect(x, top, x + 4.0, top + 4.0), mark);
      WidgetDrawing::FillRect(port, ZmRect(x, top + 7.0, x + 4.0, r.Bottom() - 7.0), mark);
    } else {
      WidgetDrawing::FillRect(port, ZmRect(x, top, x + 4.0, r.Bottom() - 12.0), mark);
      WidgetDrawing::FillRect(port, ZmRect(x, r.Bottom() - 9.0, x + 4.0, r.Bottom() - 5.0), mark);
    }
  }
};

// A press of an alert button answers the alert and closes it.
class AlertObserver final : public CObserver {
public:
  explicit AlertObserver(IZmUnknown* boss) : CObserver(boss) {}

  // Buttons the panel lacks are skipped. AutoDetach walks the same numbers and protocol, so the
  // two must change together.
  void AutoAttach() override {
    for (int16 n = 1; n <= 3; ++n)
      if (IControlView* button = Button(n)) AttachTo(button, IID_IBOOLEANCONTROLDATA);
  }
  void AutoDetach() override {
    for (int16 n = 1; n <= 3; ++n)
      if (IControlView* button = Button(n)) DetachFrom(button, IID_IBOOLEANCONTROLDATA);
  }
  void Update(ChangeID change, ISubject* subject, ProtocolID protocol, void*) override {
    // Only a button's change to the true state is a press; other messages are ignored.
    if (protocol != IID_IBOOLEANCONTROLDATA || change != kTrueStateMessage) return;
    InterfacePtr<IControlView> view(subject, IID_ICONTROLVIEW);
    const int16 number = view ? AlertPanel::ButtonNumber(view->GetWidgetID()) : 0;
    InterfacePtr<IAlertData> data(this, IID_IALERTDATA);
    // A number other than 0 also proves that the view exists, which the last line of this method
    // relies on.
    if (!number || !data) return;
    data->fPressed = number;
    InterfacePtr<IPanelControlData> children(this, IID_IPANELCONTROLDATA);
    InterfacePtr<ITriStateControlData> box(children ? children->FindWidget(kAlertDontShowAgainWidgetID, 1) : nullptr,
                                           IID_ITRISTATECONTROLDATA);
    // The box is read at the moment of the press; a panel without the box counts as unchecked.
    data->fBoxChecked = box && box->IsSelected();
    InterfacePtr<IWindow> window(WindowUtils::QueryWindowOf(this));
    InterfacePtr<IDialog> dialog(window, IID_IDIALOG);
    if (dialog) dialog->AttemptOK(view->GetWidgetID());
  }

private:
  IControlView* Button(int16 number) const {
    InterfacePtr<IPanelControlData> children(this, IID_IPANELCONTROLDATA);
    return children ? children->FindWidget(AlertPanel::ButtonWidget(number), 1) : nullptr;
  }
};
}  // namespace

LAYORIA_REGISTER_IMPL(AlertData, kAlertDataImpl);
LAYORIA_REGISTER_PERSIST_IMPL(AlertPanelView, kAlertPanelViewImpl);
LAYORIA_REGISTER_IMPL(AlertObserver, kAlertObserverImpl);

}  // namespace layoria
