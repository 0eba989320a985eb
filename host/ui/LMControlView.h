// LMControlView: the host's control view, the base of every widget view.
//
// It keeps the widget's state and reads it from the widget's resource
// through ReadWrite (see docs/views.md for the order). A plug-in view
// derives from it (or from one of the host views derived from it),
// overrides Draw, and reads fields of its own after the base's:
//
//   class MyView : public LMControlView {
//   public:
//     explicit MyView(IZmUnknown* boss) : LMControlView(boss) {}
//     void ReadWrite(IZmStream* s, ImplementationID id) override {
//       LMControlView::ReadWrite(s, id);
//       s->XferInt32(fColumns);   // the resource's "data": [{"int32": 3}]
//     }
//     void Draw(IGraphicsContext* gc) override { ... }
//   };
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/HostAPI.h"
#include "host/core/InterfacePtr.h"
#include "host/core/WideString.h"
#include "host/ui/IControlView.h"
#include "host/ui/InterfaceColors.h"

class IGraphicsPort;
class IZmStream;

class HOST_API LMControlView : public CZmUnknown<IControlView> {
public:
  explicit LMControlView(IZmUnknown* boss);
  ~LMControlView() override;

  void Init(WidgetID widgetID, const ZmRect& frame, RsrcID rsrcID) override;
  void DoPostCreate() override;

  WidgetID GetWidgetID() const override { return fWidgetID; }
  void SetWidgetID(WidgetID widgetID) override { fWidgetID = widgetID; }
  RsrcID GetRsrcID() const override { return fRsrcID; }
  void SetRsrcID(RsrcID rsrcID, bool invalidate = true) override;
  PluginID GetRsrcPluginID() const override { return fRsrcPluginID; }
  void SetRsrcPluginID(PluginID plugin) override { fRsrcPluginID = plugin; }

  ZmRect GetFrame() const override { return fFrame; }
  void SetFrame(const ZmRect& frame, bool invalidate = true) override;
  void MoveTo(const ZmPoint& leftTop, bool invalidate = true) override;
  void Resize(ZmReal width, ZmReal height, bool invalidate = true) override;
  ZmRect GetBBox() const override;
  ZmPoint ConstrainDimensions(const ZmPoint& desiredSize) const override;

  void Show(bool doShow = true) override;
  void Hide() override { Show(false); }
  bool IsVisible() const override { return fVisible; }
  void Enable(bool doEnable = true, bool invalidate = true) override;
  void Disable(bool invalidate = true) override { Enable(false, invalidate); }
  bool IsEnabled() const override { return fEnabled; }
  void Hilite(bool doHilite = true, bool invalidate = true) override;
  bool IsHilited() const override { return fHilited; }

  FrameBinding GetFrameBinding() const override { return fBinding; }
  void SetFrameBinding(FrameBinding binding) override { fBinding = binding; }

  InterfaceFontID GetFontID() const override { return fFontID; }
  void SetFontID(InterfaceFontID fontID, bool invalidate = true) override;
  ZmJustification GetJustification() const override { return fJustification; }
  void SetJustification(ZmJustification justification, bool invalidate = true) override;

  void Invalidate() override;
  void Invalidate(const ZmRect& localRect) override;
  void ForceRedraw() override;
  // Draws nothing: a view without a look of its own is transparent.
  void Draw(IGraphicsContext* context) override;
  bool HitTest(const ZmPoint& localPoint) const override;

  // The widget's state in its resource: widget ID, resource ID, resource
  // plug-in, frame, visible, enabled, binding, font, justification.
  virtual void ReadWrite(IZmStream* stream, ImplementationID implementation);

  // Called after the frame's size changed; panels move and size their
  // children by their bindings.
  virtual void FrameSizeChanged(ZmReal oldWidth, ZmReal oldHeight);
  // Shown state changed (widgets shown inside a window attach their
  // observers when the host implements that).
  virtual void VisibilityChanged(bool visible);

  // The text of the widget's ITextControlData, translated as shown (empty
  // without one).
  WideString GetDisplayText() const;
  // Text colour 55 when enabled, 15 when disabled (and the theme's static
  // text colours when it has them).
  RGBColor GetTextColor() const;
  // An interface colour by ID (black for an unknown one).
  static RGBColor InterfaceColor(InterfaceColorID id);

private:
  WidgetID fWidgetID = kInvalidWidgetID;
  RsrcID fRsrcID = 0;
  PluginID fRsrcPluginID = 0;
  ZmRect fFrame;
  bool fVisible = true;
  bool fEnabled = true;
  bool fHilited = false;
  FrameBinding fBinding = kBindLeft | kBindTop;
  InterfaceFontID fFontID = kDialogWindowFont;
  ZmJustification fJustification = kJustifyLeft;
};
