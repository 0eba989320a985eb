/*
 * Holds the state shared by the widget views (IDs, frame, visibility, enabling, hilite, font) and
 * turns its changes into repaints. Frames are relative to the parent, drawing is relative to the
 * view's own corner, and the window wants its own coordinates, so Invalidate converts through
 * GetBBox. Setters return early or skip the repaint where they can, and derived views hook in
 * through Draw, FrameSizeChanged and VisibilityChanged.
 */
#include "host/ui/LMControlView.h"

#include "host/core/IZmStream.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/IWidgetParent.h"
#include "host/ui/IWindow.h"
#include "host/ui/WindowUtils.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/Window.h"
#include "layoria/ui/WidgetDrawing.h"

using namespace layoria;

LAYORIA_REGISTER_PERSIST_IMPL(LMControlView, kControlViewImpl);

LMControlView::LMControlView(IZmUnknown* boss) : CZmUnknown<IControlView>(boss) {}
LMControlView::~LMControlView() = default;

void LMControlView::Init(WidgetID widgetID, const ZmRect& frame, RsrcID rsrcID) {
  fWidgetID = widgetID;
  fRsrcID = rsrcID;
  SetFrame(frame, false);
  fVisible = true;
  fEnabled = true;
}

void LMControlView::DoPostCreate() {}

void LMControlView::SetRsrcID(RsrcID rsrcID, bool invalidate) {
  fRsrcID = rsrcID;
  if (invalidate) Invalidate();
}

void LMControlView::SetFrame(const ZmRect& frame, bool invalidate) {
  if (frame == fFrame) return;
  // Invalidating before and after the change repaints both the place the view leaves and the one
  // it takes.
  if (invalidate) Invalidate();
  const ZmReal oldWidth = fFrame.Width();
  const ZmReal oldHeight = fFrame.Height();
  fFrame = frame;
  fFrame.Normalize();
  // The hook runs after fFrame is set, so overrides read the new size from GetFrame() and get the
  // old one as arguments. A plain move does not call it.
  if (!ZmRealEqual(oldWidth, fFrame.Width()) || !ZmRealEqual(oldHeight, fFrame.Height()))
    FrameSizeChanged(oldWidth, oldHeight);
  if (invalidate) Invalidate();
}

void LMControlView::MoveTo(const ZmPoint& leftTop, bool invalidate) {
  ZmRect moved = fFrame;
  moved.MoveTo(leftTop);
  SetFrame(moved, invalidate);
}

void LMControlView::Resize(ZmReal width, ZmReal height, bool invalidate) {
  // Negative sizes become 0; otherwise Normalize() would have an inverted rectangle to sort out.
  SetFrame(ZmRect::FromOriginAndSize(fFrame.Left(), fFrame.Top(), width < 0 ? 0 : width, height < 0 ? 0 : height),
           invalidate);
}

ZmRect LMControlView::GetBBox() const {
  ZmRect box = fFrame;
  InterfacePtr<IWidgetParent> link(this, IID_IWIDGETPARENT);
  // Climbs the parent links and adds each ancestor's corner. A view at (10, 5) in a panel at (20,
  // 30) ends up at (30, 35). Ancestors without a view are passed over.
  for (IZmUnknown* at = link ? link->GetParent() : nullptr; at;) {
    InterfacePtr<IControlView> parent(at, IID_ICONTROLVIEW);
    if (parent) box.MoveRel(parent->GetFrame().Left(), parent->GetFrame().Top());
    InterfacePtr<IWidgetParent> up(at, IID_IWIDGETPARENT);
    at = up ? up->GetParent() : nullptr;
  }
  return box;
}

ZmPoint LMControlView::ConstrainDimensions(const ZmPoint& desiredSize) const { return desiredSize; }

void LMControlView::Show(bool doShow) {
  if (fVisible == doShow) return;
  if (!doShow) {
    // The area is marked and the window told while the view still counts as visible; the flag
    // changes after that.
    Invalidate();
    Window::WidgetLeaving(this);
  }
  fVisible = doShow;
  if (doShow) Invalidate();
  VisibilityChanged(doShow);
}

void LMControlView::Enable(bool doEnable, bool invalidate) {
  if (fEnabled == doEnable) return;
  fEnabled = doEnable;
  if (!doEnable) Window::WidgetLeaving(this);
  if (invalidate) Invalidate();
}

void LMControlView::Hilite(bool doHilite, bool invalidate) {
  if (fHilited == doHilite) return;
  fHilited = doHilite;
  if (invalidate) Invalidate();
}

void LMControlView::SetFontID(InterfaceFontID fontID, bool invalidate) {
  fFontID = fontID;
  if (invalidate) Invalidate();
}

void LMControlView::SetJustification(ZmJustification justification, bool invalidate) {
  fJustification = justification;
  if (invalidate) Invalidate();
}

void LMControlView::Invalidate() { Invalidate(GetLocalFrame()); }

void LMControlView::Invalidate(const ZmRect& localRect) {
  // A view that is in no window has nothing to repaint, so setters may be called before it is
  // attached.
  InterfacePtr<IWindow> window(WindowUtils::QueryWindowOf(this));
  if (!window) return;
  ZmRect box = localRect;
  const ZmRect bbox = GetBBox();
  box.MoveRel(bbox.Left(), bbox.Top());
  // Frames are drawn one point outside now and then (focus rings).
  box.Inset(-2.0, -2.0);
  window->Invalidate(box);
}

void LMControlView::ForceRedraw() {
  Invalidate();
  InterfacePtr<IWindow> window(WindowUtils::QueryWindowOf(this));
  if (window) window->Update();
}

void LMControlView::Draw(IGraphicsContext*) {}

bool LMControlView::HitTest(const ZmPoint& localPoint) const { return GetLocalFrame().Contains(localPoint); }

// One routine both reads and writes, so the order of the calls is the stored format and must not
// change. Hilite is not stored.
void LMControlView::ReadWrite(IZmStream* stream, ImplementationID) {
  stream->XferID(fWidgetID);
  stream->XferID(fRsrcID);
  stream->XferID(fRsrcPluginID);
  stream->XferRect(fFrame);
  stream->XferBool(fVisible);
  stream->XferBool(fEnabled);
  stream->XferUInt32(fBinding);
  // Font and justification pass through locals of fixed width. They are copied back only when
  // reading, and a font ID that is not an interface font falls back to kDialogWindowFont.
  int32 font = fFontID;
  stream->XferInt32(font);
  int16 justification = fJustification;
  stream->XferInt16(justification);
  if (stream->IsReading()) {
    fFrame.Normalize();
    fFontID = InterfaceFonts::IsInterfaceFont(font) ? font : kDialogWindowFont;
    fJustification = justification;
  }
}

void LMControlView::FrameSizeChanged(ZmReal, ZmReal) {}

void LMControlView::VisibilityChanged(bool) {}

WideString LMControlView::GetDisplayText() const {
  InterfacePtr<ITextControlData> data(this, IID_ITEXTCONTROLDATA);
  if (!data) return WideString();
  // Translation works on a local string, so the control data keeps its untranslated key.
  ZmString text = data->GetString();
  text.Translate();
  return text;
}

RGBColor LMControlView::GetTextColor() const {
  return fEnabled ? WidgetDrawing::ThemeColor(kThemeStaticText, kInterfaceText)
                  : WidgetDrawing::ThemeColor(kThemeStaticTextDisabled, kInterfaceDisabledText);
}

RGBColor LMControlView::InterfaceColor(InterfaceColorID id) { return WidgetDrawing::Color(id); }
