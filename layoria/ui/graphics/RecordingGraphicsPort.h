// The recording back end: a graphics port that draws nothing and keeps every
// operation as data, in order, with the state it was made in, so that tests
// can say what a view drew.
#pragma once

#include <string>
#include <vector>

#include "host/ui/IGraphicsPort.h"
#include "host/ui/InterfaceColors.h"
#include "layoria/core/LayoriaAPI.h"
#include "layoria/ui/graphics/PortState.h"

namespace layoria {

struct PathSegment {
  enum class Kind { kMove, kLine, kCurve, kClose };
  Kind fKind = Kind::kMove;
  // User coordinates; a curve has its two control points first.
  std::vector<ZmPoint> fPoints;
};

struct LAYORIA_API DrawingOp {
  enum class Kind {
    kSave,
    kRestore,
    kSetColor,
    kSetOpacity,
    kSetLineWidth,
    kTranslate,
    kScale,
    kSelectFont,
    kFill,
    kEOFill,
    kStroke,
    kClip,
    kText,
    kIcon,
  };
  Kind fKind = Kind::kSave;

  // The state the operation was made in (after it, for the state
  // operations).
  ZmReal fRed = 0.0;
  ZmReal fGreen = 0.0;
  ZmReal fBlue = 0.0;
  ZmReal fOpacity = 1.0;
  ZmReal fLineWidth = 1.0;
  InterfaceFontInfo fFont;
  PortTransform fTransform;
  bool fClipped = false;
  ZmRect fClip;  // device bounds of the clip, when fClipped

  // Fill, stroke, clip: the path (user coordinates) and whether it is one
  // rectangle (rectfill, rectstroke, rectclip or a rectpath alone).
  std::vector<PathSegment> fPath;
  bool fIsRectangle = false;
  // User bounds: of the path; of the text (baseline origin, width, ascent
  // and descent); of the icon. Translate and scale keep their arguments in
  // fX and fY.
  ZmRect fBounds;
  ZmRect fDeviceBounds;
  ZmReal fX = 0.0;
  ZmReal fY = 0.0;

  // Text.
  WideString fText;
  TextDirection fDirection = TextDirection::kAuto;
  ZmReal fTextWidth = 0.0;
  bool fRightToLeft = false;  // whether shaping found a right-to-left run

  // Icons.
  PluginID fPlugin = 0;
  RsrcID fIconID = 0;
  bool fDimmed = false;
  bool fIconFound = false;

  bool IsPaint() const {
    return fKind == Kind::kFill || fKind == Kind::kEOFill || fKind == Kind::kStroke || fKind == Kind::kText ||
           fKind == Kind::kIcon;
  }
  RGBColor GetColor() const;  // the colour in 16-bit channels
  std::string Describe() const;  // one line, for test messages
};

class LAYORIA_API RecordingGraphicsPort final : public IGraphicsPort {
public:
  RecordingGraphicsPort() = default;

  using IGraphicsPort::rectclip;
  using IGraphicsPort::rectfill;
  using IGraphicsPort::rectpath;
  using IGraphicsPort::rectstroke;

  void gsave() override;
  void grestore() override;
  int32 GetSaveDepth() const override { return fState.Depth(); }
  void setrgbcolor(ZmReal red, ZmReal green, ZmReal blue) override;
  void setopacity(ZmReal opacity) override;
  void setlinewidth(ZmReal width) override;
  void translate(ZmReal dx, ZmReal dy) override;
  void scale(ZmReal sx, ZmReal sy) override;
  void newpath() override;
  void moveto(ZmReal x, ZmReal y) override;
  void lineto(ZmReal x, ZmReal y) override;
  void curveto(ZmReal x1, ZmReal y1, ZmReal x2, ZmReal y2, ZmReal x3, ZmReal y3) override;
  void closepath() override;
  void rectpath(ZmReal x, ZmReal y, ZmReal width, ZmReal height) override;
  void fill() override;
  void eofill() override;
  void stroke() override;
  void clip() override;
  // Records nothing: a query.
  ZmRect GetClipBounds() const override;
  void rectfill(ZmReal x, ZmReal y, ZmReal width, ZmReal height) override;
  void rectstroke(ZmReal x, ZmReal y, ZmReal width, ZmReal height) override;
  void rectclip(ZmReal x, ZmReal y, ZmReal width, ZmReal height) override;
  void selectfont(const InterfaceFontInfo& font) override;
  void show(const WideString& text, TextDirection direction = TextDirection::kAuto) override;
  void drawicon(PluginID plugin, RsrcID iconID, ZmReal x, ZmReal y, bool dimmed) override;

  // Everything recorded, oldest first.
  const std::vector<DrawingOp>& GetOps() const { return fOps; }
  // Only what paints (fill, stroke, text, icon), oldest first.
  std::vector<DrawingOp> GetPaints() const;
  std::vector<DrawingOp> GetOps(DrawingOp::Kind kind) const;
  // The texts drawn, in order.
  std::vector<WideString> GetTexts() const;
  // One line per operation.
  std::string Describe() const;
  void Clear();

private:
  DrawingOp& Record(DrawingOp::Kind kind);
  DrawingOp& RecordPath(DrawingOp::Kind kind, std::vector<PathSegment> path, bool isRectangle);
  static std::vector<PathSegment> RectanglePath(ZmReal x, ZmReal y, ZmReal width, ZmReal height);
  static ZmRect PathBounds(const std::vector<PathSegment>& path);

  PortStateStack fState;
  std::vector<DrawingOp> fOps;
  std::vector<PathSegment> fPath;
  bool fPathIsOneRectangle = false;
  bool fHasCurrentPoint = false;
  ZmPoint fCurrentPoint;
  ZmPoint fSubpathStart;
};

}  // namespace layoria
