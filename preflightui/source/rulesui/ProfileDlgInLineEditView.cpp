// The view of an in-line field of the rules tree: reading its resource gives
// it its static text (as the field's widget attributes name it); it draws
// the field's background and frame, and for an edit field in a row with a
// width reference its leading widget, which the background starts beside.
#include "host/core/IObjectModel.h"
#include "host/core/IZmStream.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/IBoolData.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "host/ui/IInLineEditWidgetAttributes.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/LMPanelView.h"
#include "host/ui/RsrcSpec.h"
#include "host/ui/UIIDs.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenIDs.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/InLineEditIDs.h"

class ProfileDlgInLineEditView : public LMPanelView {
 public:
  explicit ProfileDlgInLineEditView(IZmUnknown* boss) : LMPanelView(boss) {}

  void ReadWrite(IZmStream* stream, ImplementationID implementation) override {
    LMPanelView::ReadWrite(stream, implementation);
    if (!stream->IsReading()) return;
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    if (!panel || panel->FindWidget(kInLineEditStaticTextWidgetID)) return;
    ClassID textClass = kStaticTextWidgetBoss;
    RsrcID textRsrc = 101;
    if (InterfacePtr<IInLineEditWidgetAttributes> attributes(this, IID_IINLINEEDITWIDGETATTRIBUTES); attributes) {
      textClass = attributes->GetStaticTextClass();
      textRsrc = attributes->GetStaticTextRsrcID();
    }
    InterfacePtr<IControlView> text(CreateObject2<IControlView>(RsrcSpec::View(kPrelumenPluginID, textRsrc)));
    if (!text) text.reset(::CreateObject2<IControlView>(textClass, IID_ICONTROLVIEW));
    if (!text) return;
    ZmRect frame = GetFrame();
    frame.MoveTo(0, 0);
    text->Init(kInLineEditStaticTextWidgetID, frame, textRsrc);
    text->Show();
    panel->AddWidget(text.get(), false);
    CommonInit();
  }

 protected:
  void LM_Draw(IGraphicsContext* context) override {
    IGraphicsPort* port = context ? context->GetPort() : nullptr;
    if (!port || !IsVisible()) return;
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    IControlView* text = panel ? panel->FindWidget(kInLineEditStaticTextWidgetID) : nullptr;
    IControlView* leading = panel ? panel->FindWidget(kProfileDlgInLineLeadingWidgetID, 1) : nullptr;
    if (text && !text->IsVisible()) {  // an edit is running
      if (leading) leading->Hide();
      return;
    }
    const RsrcID kind = text ? text->GetRsrcID() : 0;
    ZmRect box = GetLocalFrame();
    if (kind == kProfileDlgInLineMultiLineStaticTextRsrcID || kind == kProfileDlgInLineDropDownStaticTextRsrcID)
      box.Inset(-1, -1);
    const bool editKind = kind == kProfileDlgInLineEditStaticTextRsrcID || kind == kProfileDlgInLineMultiLineStaticTextRsrcID;
    const RGBColor fill = InterfaceColor(editKind ? kInterfaceEditBackground : kInterfacePaletteBackground);
    if (leading) box.SetLeft(leading->GetFrame().Right() + 2);
    port->gsave();
    port->setopacity(1.0);
    port->setrgbcolor(fill.Red(), fill.Green(), fill.Blue());
    port->rectfill(box.Left(), box.Top(), box.Width(), box.Height());
    port->grestore();
    DecideLeadingWidget(panel.get(), leading);
    RGBColor frameColor;
    port->gsave();
    if (InterfaceColors::GetInterfaceColor(kInterfaceFrame, frameColor))
      port->setrgbcolor(frameColor.Red(), frameColor.Green(), frameColor.Blue());
    else
      port->setrgbcolor(0.33, 0.33, 0.33);
    port->setlinewidth(1.0);
    port->rectstroke(box.Left(), box.Top(), box.Width(), box.Height());
    port->grestore();
  }

 private:
  // Hook of the host's in-line views once the static text is in place: the
  // field starts idle, its text shown.
  void CommonInit() {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    if (IControlView* text = panel ? panel->FindWidget(kInLineEditStaticTextWidgetID) : nullptr) text->Show();
  }

  // The leading widget is decided on the first draw: created once when the
  // field's row asked for it, never otherwise.
  void DecideLeadingWidget(IPanelControlData* panel, IControlView* leading) {
    if (leading) {
      leading->Show();
      return;
    }
    if (fLeadingWidgetID != 0 || !panel) return;
    InterfacePtr<IBoolData> flag(this, IID_IPROFILEDLGINLINELEADINGFLAG);
    if (!flag || !flag->GetBool()) {
      fLeadingWidgetID = kProfileDlgInLineNoLeadingWidgetID;
      return;
    }
    fHasLeadingWidget = true;
    fLeadingWidgetID = kProfileDlgInLineLeadingWidgetID;
    InterfacePtr<IControlView> widget(
        CreateObject2<IControlView>(RsrcSpec::View(kPrelumenPluginID, kProfileDlgInLineLeadingWidgetRsrcID)));
    if (!widget) return;
    widget->SetWidgetID(kProfileDlgInLineLeadingWidgetID);
    panel->InsertWidget(widget.get(), 0, false);
    widget->Show();
  }

  bool fHasLeadingWidget = false;
  WidgetID fLeadingWidgetID = 0;
};

CREATE_PERSIST_ZMINTERFACE(ProfileDlgInLineEditView, kProfileDlgInLineEditViewImpl)
