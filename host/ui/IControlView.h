// IControlView: what every widget is. Identity (widget ID, resource ID),
// geometry (frame in the parent's coordinates, bounding box in the window's),
// state (visible, enabled, hilited), layout bindings, text font and
// justification, and drawing.
//
// Widgets are bosses made from 'VIEW' resources (see host/ui/RsrcSpec.h and
// docs/views.md). The host's implementation is LMControlView and the views
// derived from it; a plug-in view derives from one of them and overrides Draw
// (and ReadWrite to read fields of its own from the resource).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/ZmRect.h"
#include "host/ui/DrawingTypes.h"
#include "host/ui/InterfaceFontInfo.h"
#include "host/ui/UIIDs.h"

class IGraphicsContext;

// How a widget follows its parent when the parent is resized. Horizontal:
// bound left keeps the distance to the parent's left edge (the default),
// bound right the distance to its right edge, both stretch the widget.
// Vertical likewise with top and bottom.
using FrameBinding = uint32;
constexpr FrameBinding kBindNone = 0;
constexpr FrameBinding kBindLeft = 0x1;
constexpr FrameBinding kBindRight = 0x2;
constexpr FrameBinding kBindTop = 0x100;
constexpr FrameBinding kBindBottom = 0x200;
constexpr FrameBinding kBindAll = kBindLeft | kBindRight | kBindTop | kBindBottom;

class IControlView : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ICONTROLVIEW };

  // Sets up a widget made from its class rather than from a resource: widget
  // ID, frame (in the parent's coordinates) and resource ID; visible and
  // enabled.
  virtual void Init(WidgetID widgetID, const ZmRect& frame, RsrcID rsrcID) = 0;
  // Called once the whole widget tree of a resource exists (parents first),
  // so that a view can find its siblings.
  virtual void DoPostCreate() = 0;

  // Identity.
  virtual WidgetID GetWidgetID() const = 0;
  virtual void SetWidgetID(WidgetID widgetID) = 0;
  // The resource the widget shows (an icon for picture widgets) and whose
  // plug-in it belongs to (0: the host's icons).
  virtual RsrcID GetRsrcID() const = 0;
  virtual void SetRsrcID(RsrcID rsrcID, bool invalidate = true) = 0;
  virtual PluginID GetRsrcPluginID() const = 0;
  virtual void SetRsrcPluginID(PluginID plugin) = 0;

  // Geometry. The frame is in the parent's coordinates; the bounding box is
  // the frame in the window's content coordinates.
  virtual ZmRect GetFrame() const = 0;
  virtual void SetFrame(const ZmRect& frame, bool invalidate = true) = 0;
  virtual void MoveTo(const ZmPoint& leftTop, bool invalidate = true) = 0;
  // Keeps the left-top corner; children follow their bindings.
  virtual void Resize(ZmReal width, ZmReal height, bool invalidate = true) = 0;
  virtual ZmRect GetBBox() const = 0;
  // The frame moved to the origin: (0, 0, width, height).
  ZmRect GetLocalFrame() const {
    const ZmRect f = GetFrame();
    return ZmRect(0.0, 0.0, f.Width(), f.Height());
  }
  // A size answer for a desired size (width in X, height in Y); the default
  // accepts it. Panels with a minimum size override it.
  virtual ZmPoint ConstrainDimensions(const ZmPoint& desiredSize) const = 0;

  // Visible and enabled are the widget's own states; a visible widget inside
  // a hidden panel is not shown (see WidgetUtils::IsShown).
  virtual void Show(bool doShow = true) = 0;
  virtual void Hide() = 0;
  virtual bool IsVisible() const = 0;
  virtual void Enable(bool doEnable = true, bool invalidate = true) = 0;
  virtual void Disable(bool invalidate = true) = 0;
  virtual bool IsEnabled() const = 0;
  // Hilited: drawn as pressed or chosen (a button while the mouse is down).
  virtual void Hilite(bool doHilite = true, bool invalidate = true) = 0;
  virtual bool IsHilited() const = 0;

  // Layout.
  virtual FrameBinding GetFrameBinding() const = 0;
  virtual void SetFrameBinding(FrameBinding binding) = 0;

  // Text look of views that show text.
  virtual InterfaceFontID GetFontID() const = 0;
  virtual void SetFontID(InterfaceFontID fontID, bool invalidate = true) = 0;
  InterfaceFontInfo GetInterfaceFont() const { return InterfaceFonts::GetFont(GetFontID()); }
  virtual ZmJustification GetJustification() const = 0;
  virtual void SetJustification(ZmJustification justification, bool invalidate = true) = 0;

  // Drawing. Invalidate marks the widget (or a part of it, in its own
  // coordinates) to be drawn again when the window next updates;
  // ForceRedraw draws it now.
  virtual void Invalidate() = 0;
  virtual void Invalidate(const ZmRect& localRect) = 0;
  virtual void ForceRedraw() = 0;
  // Draws the widget (and, for panels, its visible children). The context
  // has its origin at the widget's top-left corner and clips to its frame.
  virtual void Draw(IGraphicsContext* context) = 0;
  // Whether a point in the widget's own coordinates belongs to it.
  virtual bool HitTest(const ZmPoint& localPoint) const = 0;

protected:
  ~IControlView() override = default;
};
