/*
 * Turns drawing calls into DrawingOp entries that carry a copy of the current PortState. State
 * calls change the state first and then call Record, so the copy shows the result. Path calls
 * record nothing: they collect segments until fill, eofill, stroke or clip takes them and starts a
 * new path. The path and its current point live outside the save stack, and rectfill, rectstroke
 * and rectclip leave both untouched. Bounds are kept in user coordinates and, through the
 * transform in the same entry, in device coordinates.
 */
#include "layoria/ui/graphics/RecordingGraphicsPort.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "host/core/DebugAssert.h"
#include "host/ui/DrawStringUtils.h"
#include "layoria/ui/graphics/FontLibrary.h"
#include "layoria/ui/graphics/IconRegistry.h"
#include "layoria/ui/graphics/TextShaper.h"

namespace layoria {

namespace {

// The rectangle calls have no kind of their own: a rectfill appears as fill, a rectstroke as
// stroke and a rectclip as clip.
const char* KindName(DrawingOp::Kind kind) {
  switch (kind) {
    case DrawingOp::Kind::kSave: return "gsave";
    case DrawingOp::Kind::kRestore: return "grestore";
    case DrawingOp::Kind::kSetColor: return "setrgbcolor";
    case DrawingOp::Kind::kSetOpacity: return "setopacity";
    case DrawingOp::Kind::kSetLineWidth: return "setlinewidth";
    case DrawingOp::Kind::kTranslate: return "translate";
    case DrawingOp::Kind::kScale: return "scale";
    case DrawingOp::Kind::kSelectFont: return "selectfont";
    case DrawingOp::Kind::kFill: return "fill";
    case DrawingOp::Kind::kEOFill: return "eofill";
    case DrawingOp::Kind::kStroke: return "stroke";
    case DrawingOp::Kind::kClip: return "clip";
    case DrawingOp::Kind::kText: return "show";
    case DrawingOp::Kind::kIcon: return "drawicon";
  }
  return "?";
}

// The format keeps six significant digits, so 1234567 prints as 1.23457e+06 and nearly equal
// bounds can give the same text.
std::string RectText(const ZmRect& r) {
  char text[128];
  std::snprintf(text, sizeof text, "(%g, %g, %g, %g)", r.Left(), r.Top(), r.Right(), r.Bottom());
  return text;
}

}  // namespace

// Relies on channels from 0 to 1, which setrgbcolor ensures by clamping; a larger value would not
// fit 16 bits. Halves round away from zero: 0.5 becomes 32767.5 and then 32768.
RGBColor DrawingOp::GetColor() const {
  auto channel = [](ZmReal v) { return static_cast<uint16>(std::lround(v * 65535.0)); };
  return RGBColor{channel(fRed), channel(fGreen), channel(fBlue)};
}

// The line starts with the kind, then gives what belongs to that kind; a save or restore has its
// name only. A black rectfill(1, 2, 3, 4) reads: fill rect (1, 2, 4, 6) colour 0 0 0. The
// rectangle shows its edges, not its size.
std::string DrawingOp::Describe() const {
  std::ostringstream out;
  out << KindName(fKind);
  char number[64];
  switch (fKind) {
    case Kind::kSetColor:
      std::snprintf(number, sizeof number, " %g %g %g", fRed, fGreen, fBlue);
      out << number;
      break;
    case Kind::kSetOpacity:
      out << ' ' << fOpacity;
      break;
    case Kind::kSetLineWidth:
      out << ' ' << fLineWidth;
      break;
    case Kind::kTranslate:
    case Kind::kScale:
      out << ' ' << fX << ' ' << fY;
      break;
    case Kind::kSelectFont:
      out << ' ' << fFont.GetFontID() << ' ' << fFont.GetFontSize();
      break;
    case Kind::kFill:
    case Kind::kEOFill:
    case Kind::kStroke:
    case Kind::kClip:
      out << (fIsRectangle ? " rect " : " path ") << RectText(fBounds);
      break;
    case Kind::kText:
      out << " \"" << fText.GetUTF8String() << "\" at " << fX << ' ' << fY << " font " << fFont.GetFontID();
      break;
    case Kind::kIcon:
      out << ' ' << fIconID << " of " << fPlugin << " at " << fX << ' ' << fY << (fDimmed ? " dimmed" : "")
          << (fIconFound ? "" : " missing");
      break;
    default:
      break;
  }
  if (IsPaint() && fKind != Kind::kIcon) {
    std::snprintf(number, sizeof number, " colour %g %g %g", fRed, fGreen, fBlue);
    out << number;
  }
  return out.str();
}

// Callers change fState before they call this, since the state is copied here. The reference
// points into fOps and holds only until the next entry is added, which may move the vector's
// storage, so fill in the extra fields at once.
DrawingOp& RecordingGraphicsPort::Record(DrawingOp::Kind kind) {
  const PortState& s = fState.Current();
  DrawingOp op;
  op.fKind = kind;
  op.fRed = s.fRed;
  op.fGreen = s.fGreen;
  op.fBlue = s.fBlue;
  op.fOpacity = s.fOpacity;
  op.fLineWidth = s.fLineWidth;
  op.fFont = s.fFont;
  op.fTransform = s.fTransform;
  op.fClipped = s.fClipped;
  op.fClip = s.fClip;
  fOps.push_back(std::move(op));
  return fOps.back();
}

// The bounds must be taken before the path is moved into the entry. The line width is not added,
// so the bounds of a stroke are those of its path alone.
DrawingOp& RecordingGraphicsPort::RecordPath(DrawingOp::Kind kind, std::vector<PathSegment> path, bool isRectangle) {
  DrawingOp& op = Record(kind);
  op.fBounds = PathBounds(path);
  op.fDeviceBounds = op.fTransform.Device(op.fBounds);
  op.fPath = std::move(path);
  op.fIsRectangle = isRectangle;
  return op;
}

// Starts at the given corner and closes after three lines, without a fourth line back. A negative
// width or height is kept as it is; PathBounds sorts the edges later.
std::vector<PathSegment> RecordingGraphicsPort::RectanglePath(ZmReal x, ZmReal y, ZmReal width, ZmReal height) {
  using K = PathSegment::Kind;
  return {{K::kMove, {ZmPoint(x, y)}},
          {K::kLine, {ZmPoint(x + width, y)}},
          {K::kLine, {ZmPoint(x + width, y + height)}},
          {K::kLine, {ZmPoint(x, y + height)}},
          {K::kClose, {}}};
}

// Control points count too, so the bounds of a curve can be larger than the curve: from (0, 0) by
// (0, 10) and (10, 10) to (10, 0) it reaches y = 7.5, but the bounds reach 10. A path without
// points gives a default rectangle.
ZmRect RecordingGraphicsPort::PathBounds(const std::vector<PathSegment>& path) {
  bool any = false;
  ZmRect bounds;
  for (const PathSegment& segment : path) {
    for (const ZmPoint& p : segment.fPoints) {
      // The first point sets all four edges; starting from the default rectangle instead would mix
      // its own coordinates into the result.
      if (!any) {
        bounds = ZmRect(p.X(), p.Y(), p.X(), p.Y());
        any = true;
      }
      bounds.SetLeft(std::min(bounds.Left(), p.X()));
      bounds.SetTop(std::min(bounds.Top(), p.Y()));
      bounds.SetRight(std::max(bounds.Right(), p.X()));
      bounds.SetBottom(std::max(bounds.Bottom(), p.Y()));
    }
  }
  return bounds;
}

void RecordingGraphicsPort::gsave() {
  fState.Save();
  Record(DrawingOp::Kind::kSave);
}

// The entry holds the state that is current again after the restore. An unmatched call asserts,
// changes nothing and leaves no entry.
void RecordingGraphicsPort::grestore() {
  if (!fState.Restore()) {
    ZmAssertFail("grestore without gsave");
    return;
  }
  Record(DrawingOp::Kind::kRestore);
}

// Clamping comes before recording, so entries hold channels from 0 to 1, and a channel that is not
// a number becomes 0.
void RecordingGraphicsPort::setrgbcolor(ZmReal red, ZmReal green, ZmReal blue) {
  PortState& s = fState.Current();
  s.fRed = ClampUnit(red);
  s.fGreen = ClampUnit(green);
  s.fBlue = ClampUnit(blue);
  Record(DrawingOp::Kind::kSetColor);
}

void RecordingGraphicsPort::setopacity(ZmReal opacity) {
  fState.Current().fOpacity = ClampUnit(opacity);
  Record(DrawingOp::Kind::kSetOpacity);
}

void RecordingGraphicsPort::setlinewidth(ZmReal width) {
  // The comparison also turns a width that is not a number into 0, as it does a negative one.
  fState.Current().fLineWidth = width > 0.0 ? width : 0.0;
  Record(DrawingOp::Kind::kSetLineWidth);
}

// The offset is in user units and so is multiplied by the scale in force: after scale(2, 2),
// translate(5, 0) moves the device origin by 10.
void RecordingGraphicsPort::translate(ZmReal dx, ZmReal dy) {
  PortTransform& t = fState.Current().fTransform;
  t.fTranslateX += dx * t.fScaleX;
  t.fTranslateY += dy * t.fScaleY;
  // The current point stays where it is on the device.
  if (fHasCurrentPoint) fCurrentPoint -= ZmPoint(dx, dy);
  DrawingOp& op = Record(DrawingOp::Kind::kTranslate);
  op.fX = dx;
  op.fY = dy;
}

void RecordingGraphicsPort::scale(ZmReal sx, ZmReal sy) {
  // The inverse transform in GetClipBounds and the current point below divide by the scale, so
  // zero must never get into the transform. Negative factors are allowed and mirror.
  if (sx == 0.0 || sy == 0.0 || !std::isfinite(sx) || !std::isfinite(sy)) {
    ZmAssertFail("scale by zero or not a number");
    return;
  }
  PortTransform& t = fState.Current().fTransform;
  t.fScaleX *= sx;
  t.fScaleY *= sy;
  // Keeps the point at the same device position: under scale(2, 2), (10, 4) becomes (5, 2).
  if (fHasCurrentPoint) fCurrentPoint = ZmPoint(fCurrentPoint.X() / sx, fCurrentPoint.Y() / sy);
  DrawingOp& op = Record(DrawingOp::Kind::kScale);
  op.fX = sx;
  op.fY = sy;
}

void RecordingGraphicsPort::newpath() {
  fPath.clear();
  fPathIsOneRectangle = false;
  fHasCurrentPoint = false;
}

void RecordingGraphicsPort::moveto(ZmReal x, ZmReal y) {
  fPathIsOneRectangle = false;
  fPath.push_back({PathSegment::Kind::kMove, {ZmPoint(x, y)}});
  fCurrentPoint = fSubpathStart = ZmPoint(x, y);
  fHasCurrentPoint = true;
}

// Without a current point the line turns into a moveto, so later segments have a place to start
// from.
void RecordingGraphicsPort::lineto(ZmReal x, ZmReal y) {
  if (!fHasCurrentPoint) {
    ZmAssertFail("lineto without a current point");
    moveto(x, y);
    return;
  }
  fPathIsOneRectangle = false;
  fPath.push_back({PathSegment::Kind::kLine, {ZmPoint(x, y)}});
  fCurrentPoint = ZmPoint(x, y);
}

// Without a current point the curve starts at its first control point and is still recorded as a
// curve, unlike lineto, which stops after the move.
void RecordingGraphicsPort::curveto(ZmReal x1, ZmReal y1, ZmReal x2, ZmReal y2, ZmReal x3, ZmReal y3) {
  if (!fHasCurrentPoint) {
    ZmAssertFail("curveto without a current point");
    moveto(x1, y1);
  }
  fPathIsOneRectangle = false;
  fPath.push_back({PathSegment::Kind::kCurve, {ZmPoint(x1, y1), ZmPoint(x2, y2), ZmPoint(x3, y3)}});
  fCurrentPoint = ZmPoint(x3, y3);
}

// The current point goes back to the start of the subpath, so a lineto that follows continues from
// there. Without a current point there is nothing to close.
void RecordingGraphicsPort::closepath() {
  if (!fHasCurrentPoint) return;
  fPathIsOneRectangle = false;
  fPath.push_back({PathSegment::Kind::kClose, {}});
  fCurrentPoint = fSubpathStart;
}

// The path counts as one rectangle only if it was empty before; even a single moveto ahead of this
// call prevents that. Any segment added afterwards clears the flag again.
void RecordingGraphicsPort::rectpath(ZmReal x, ZmReal y, ZmReal width, ZmReal height) {
  const bool alone = fPath.empty();
  for (PathSegment& segment : RectanglePath(x, y, width, height)) fPath.push_back(std::move(segment));
  fPathIsOneRectangle = alone;
  fCurrentPoint = fSubpathStart = ZmPoint(x, y);
  fHasCurrentPoint = true;
}

void RecordingGraphicsPort::fill() {
  // The flag is passed along with the path, before newpath resets it and drops the current point.
  RecordPath(DrawingOp::Kind::kFill, std::move(fPath), fPathIsOneRectangle);
  newpath();
}

void RecordingGraphicsPort::eofill() {
  RecordPath(DrawingOp::Kind::kEOFill, std::move(fPath), fPathIsOneRectangle);
  newpath();
}

void RecordingGraphicsPort::stroke() {
  RecordPath(DrawingOp::Kind::kStroke, std::move(fPath), fPathIsOneRectangle);
  newpath();
}

// The clip is narrowed before the entry is recorded, so the entry shows the new clip. Only bounds
// are kept: a triangular path clips like the rectangle around it. An empty path uses a plain
// default rectangle, which the transform must not shift.
void RecordingGraphicsPort::clip() {
  const ZmRect bounds = fState.Current().fTransform.Device(PathBounds(fPath));
  fState.Current().IntersectClip(fPath.empty() ? ZmRect() : bounds);
  RecordPath(DrawingOp::Kind::kClip, std::move(fPath), fPathIsOneRectangle);
  newpath();
}

// Builds its own path, so a path under construction survives this call.
void RecordingGraphicsPort::rectfill(ZmReal x, ZmReal y, ZmReal width, ZmReal height) {
  RecordPath(DrawingOp::Kind::kFill, RectanglePath(x, y, width, height), true);
}

void RecordingGraphicsPort::rectstroke(ZmReal x, ZmReal y, ZmReal width, ZmReal height) {
  RecordPath(DrawingOp::Kind::kStroke, RectanglePath(x, y, width, height), true);
}

// The clip is kept in device coordinates, so later translate and scale calls do not move it.
void RecordingGraphicsPort::rectclip(ZmReal x, ZmReal y, ZmReal width, ZmReal height) {
  fState.Current().IntersectClip(
      fState.Current().fTransform.Device(ZmRect::FromOriginAndSize(x, y, width, height)));
  RecordPath(DrawingOp::Kind::kClip, RectanglePath(x, y, width, height), true);
}

// The stored device clip is converted back with the current transform: under a scale of 2, a clip
// from 0 to 100 on the device reads as 0 to 50. A clip with nothing left gives the default
// rectangle, whatever the transform.
ZmRect RecordingGraphicsPort::GetClipBounds() const {
  // A recording has no surface: only the clip bounds it.
  constexpr ZmReal kUnbounded = 1e30;
  const PortState& s = fState.Current();
  if (!s.fClipped) return ZmRect(-kUnbounded, -kUnbounded, kUnbounded, kUnbounded);
  return s.fClip.IsEmpty() ? ZmRect() : s.fTransform.User(s.fClip);
}

void RecordingGraphicsPort::selectfont(const InterfaceFontInfo& font) {
  fState.Current().fFont = font;
  Record(DrawingOp::Kind::kSelectFont);
}

// Needs a current point, which is the left end of the baseline for right-to-left text too. Empty
// text leaves no entry and keeps the path.
void RecordingGraphicsPort::show(const WideString& text, TextDirection direction) {
  if (!fHasCurrentPoint) {
    ZmAssertFail("show without a current point");
    return;
  }
  if (text.empty()) return;
  const InterfaceFontInfo& font = fState.Current().fFont;
  const ShapedText shaped =
      TextShaper::Get().Shape(FontLibrary::Get().FaceFor(font), font.GetFontSize(), text.GetUTF16(), direction);
  // Shaping uses the font size without the transform, so width and bounds are in user units and
  // the scale enters only through the device bounds.
  DrawingOp& op = Record(DrawingOp::Kind::kText);
  op.fText = text;
  op.fDirection = direction;
  op.fTextWidth = shaped.fWidth;
  op.fRightToLeft = shaped.fHasRightToLeft;
  op.fX = fCurrentPoint.X();
  op.fY = fCurrentPoint.Y();
  op.fBounds = ZmRect(op.fX, op.fY - DrawStringUtils::GetFontAscent(font), op.fX + shaped.fWidth,
                      op.fY + DrawStringUtils::GetFontDescent(font));
  op.fDeviceBounds = op.fTransform.Device(op.fBounds);
  // Text ends the path under construction but keeps a current point at its right end, so a second
  // show continues there: a width of 30 from x = 5 leaves it at 35.
  fPath.clear();
  fPathIsOneRectangle = false;
  fCurrentPoint = fSubpathStart = ZmPoint(op.fX + shaped.fWidth, op.fY);
}

// An unknown icon asserts but is still recorded, with the placeholder size and fIconFound false,
// so it keeps its place among the paints.
void RecordingGraphicsPort::drawicon(PluginID plugin, RsrcID iconID, ZmReal x, ZmReal y, bool dimmed) {
  int32 width = 0;
  int32 height = 0;
  const bool found = IconRegistry::Get().GetIconSize(plugin, iconID, width, height);
  if (!found) {
    ZmAssertFail(IconRegistry::MissingIconMessage(plugin, iconID));
    width = height = IconRegistry::kPlaceholderSize;
  }
  DrawingOp& op = Record(DrawingOp::Kind::kIcon);
  op.fPlugin = plugin;
  op.fIconID = iconID;
  op.fDimmed = dimmed;
  op.fIconFound = found;
  op.fX = x;
  op.fY = y;
  op.fBounds = ZmRect::FromOriginAndSize(x, y, width, height);
  op.fDeviceBounds = op.fTransform.Device(op.fBounds);
}

// Returns copies, which stay valid when more is drawn or Clear is called.
std::vector<DrawingOp> RecordingGraphicsPort::GetPaints() const {
  std::vector<DrawingOp> paints;
  for (const DrawingOp& op : fOps)
    if (op.IsPaint()) paints.push_back(op);
  return paints;
}

std::vector<DrawingOp> RecordingGraphicsPort::GetOps(DrawingOp::Kind kind) const {
  std::vector<DrawingOp> ops;
  for (const DrawingOp& op : fOps)
    if (op.fKind == kind) ops.push_back(op);
  return ops;
}

std::vector<WideString> RecordingGraphicsPort::GetTexts() const {
  std::vector<WideString> texts;
  for (const DrawingOp& op : fOps)
    if (op.fKind == DrawingOp::Kind::kText) texts.push_back(op.fText);
  return texts;
}

std::string RecordingGraphicsPort::Describe() const {
  std::string text;
  for (const DrawingOp& op : fOps) text += op.Describe() + "\n";
  return text;
}

// Drops the entries and the path but not the state: colour, transform, clip and save depth carry
// over into what is recorded next.
void RecordingGraphicsPort::Clear() {
  fOps.clear();
  newpath();
}

}  // namespace layoria
