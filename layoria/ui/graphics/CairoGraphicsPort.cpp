/*
 * Paints drawing calls into a cairo image while keeping its own record of colour, font, transform
 * and clip in fState. That record is what decides, before cairo is asked, whether a call could
 * show at all, so the transform and clip have to change in fState and cairo together. Path calls
 * grow a box in device units that the painting calls test against the clip and then reset. Text
 * outside the clip leaves a pending advance behind, which is measured only if a later step
 * continues from its end. The finished pixels are read back singly, as raw rows or as PNG.
 */
#include "layoria/ui/graphics/CairoGraphicsPort.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/core/DebugAssert.h"
#include "layoria/core/AtomicWrite.h"
#include "layoria/ui/graphics/FontLibrary.h"
#include "layoria/ui/graphics/IconRegistry.h"
#include "layoria/ui/graphics/TextShaper.h"

namespace layoria {

namespace {

// cairo hands over the PNG in several pieces, so each one is appended to the string behind
// |closure|.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// A size of 100 x 50 at scale 2 gives 200 x 100 pixels; negative results become 0.
CairoGraphicsPort::CairoGraphicsPort(int32 width, int32 height, ZmReal deviceScale)
    : fPixelWidth(std::max(0, ToInt32Rounded(width * deviceScale))),
      fPixelHeight(std::max(0, ToInt32Rounded(height * deviceScale))) {
  fSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, fPixelWidth, fPixelHeight);
  fCairo = cairo_create(fSurface);
  // The scale goes into both cairo and fState, since the clip tests use fState's transform. Zero
  // or a negative scale is left out, as cairo would put the context into an error state on zero.
  if (deviceScale > 0.0 && deviceScale != 1.0) {
    cairo_scale(fCairo, deviceScale, deviceScale);
    fState.Current().fTransform.fScaleX = deviceScale;
    fState.Current().fTransform.fScaleY = deviceScale;
  }
  // Unhinted outlines at the positions HarfBuzz gives: what is drawn is as
  // wide as what was measured.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(fCairo, options);
  cairo_font_options_destroy(options);
  cairo_set_line_join(fCairo, CAIRO_LINE_JOIN_MITER);
  cairo_set_line_cap(fCairo, CAIRO_LINE_CAP_BUTT);
}

CairoGraphicsPort::~CairoGraphicsPort() {
  cairo_destroy(fCairo);
  cairo_surface_destroy(fSurface);
}

void CairoGraphicsPort::gsave() {
  fState.Save();
  // False means that cairo_save has not been made for this level yet; SaveCairoState turns it true
  // on the first change.
  fCairoSaved.push_back(false);
}

void CairoGraphicsPort::grestore() {
  if (!fState.Restore()) {
    ZmAssertFail("grestore without gsave");
    return;
  }
  // fCairoSaved has one entry per saved state, so once Restore has succeeded there is a last entry
  // to read. cairo_restore without its own cairo_save would be an error that stops all later
  // drawing.
  if (fCairoSaved.back()) cairo_restore(fCairo);
  fCairoSaved.pop_back();
}

void CairoGraphicsPort::SaveCairoState() {
  // With no gsave open there is nothing to return to, and the change simply lasts. A level already
  // saved must not be saved twice, because grestore undoes one save only.
  if (fCairoSaved.empty() || fCairoSaved.back()) return;
  cairo_save(fCairo);
  fCairoSaved.back() = true;
}

ZmRect CairoGraphicsPort::GetPaintableBounds() const {
  ZmRect bounds(0.0, 0.0, fPixelWidth, fPixelHeight);
  const PortState& s = fState.Current();
  if (s.fClipped) bounds.Intersect(s.fClip);
  return bounds;
}

bool CairoGraphicsPort::CanPaint(const ZmRect& deviceBox) const {
  return !fState.Current().IsClippedAway() && GetPaintableBounds().Intersects(deviceBox);
}

ZmRect CairoGraphicsPort::GetClipBounds() const {
  if (fState.Current().IsClippedAway()) return ZmRect();
  const ZmRect paintable = GetPaintableBounds();
  // The result is in the units of the current transform, so the same clip reads differently after
  // a translate or scale.
  return paintable.IsEmpty() ? ZmRect() : fState.Current().fTransform.User(paintable);
}

// Points are turned into device units as they arrive, so a transform changed halfway through a
// path does not move the points already counted.
void CairoGraphicsPort::AddToPathBounds(ZmReal userX, ZmReal userY) {
  const ZmPoint p = fState.Current().fTransform.Device(userX, userY);
  if (fPathEmpty) {
    fPathBounds = ZmRect(p.X(), p.Y(), p.X(), p.Y());
    fPathEmpty = false;
    return;
  }
  fPathBounds = ZmRect(std::min(fPathBounds.Left(), p.X()), std::min(fPathBounds.Top(), p.Y()),
                       std::max(fPathBounds.Right(), p.X()), std::max(fPathBounds.Bottom(), p.Y()));
}

void CairoGraphicsPort::PathConsumed() {
  fPathEmpty = true;
  fPending.reset();
}

// Must run before anything that reads or extends the current point; otherwise it would start where
// the skipped text began, not where it ends.
void CairoGraphicsPort::ResolvePendingAdvance() {
  if (!fPending) return;
  const PendingAdvance pending = std::move(*fPending);
  fPending.reset();
  const LoadedFace* face = FontLibrary::Get().FaceFor(pending.fFont);
  const double width =
      TextShaper::Get().Width(face, pending.fFont.GetFontSize(), pending.fText.GetUTF16(), pending.fDirection);
  // The start and scale are those in force when the text was skipped. Text at device x 20, 30
  // units wide at scale 2, ends at 20 + 60 = 80; that is then turned back into user units with the
  // transform of now.
  double x = pending.fDeviceX + width * pending.fDeviceScaleX;
  double y = pending.fDeviceY;
  cairo_device_to_user(fCairo, &x, &y);
  cairo_new_path(fCairo);
  cairo_move_to(fCairo, x, y);
  fPathEmpty = true;
  AddToPathBounds(x, y);
}

void CairoGraphicsPort::setrgbcolor(ZmReal red, ZmReal green, ZmReal blue) {
  PortState& s = fState.Current();
  s.fRed = ClampUnit(red);
  s.fGreen = ClampUnit(green);
  s.fBlue = ClampUnit(blue);
}

void CairoGraphicsPort::setopacity(ZmReal opacity) { fState.Current().fOpacity = ClampUnit(opacity); }

// Zero stands for the thinnest line, see ApplyLineWidth; negative widths and NaN become zero too.
void CairoGraphicsPort::setlinewidth(ZmReal width) { fState.Current().fLineWidth = width > 0.0 ? width : 0.0; }

void CairoGraphicsPort::translate(ZmReal dx, ZmReal dy) {
  SaveCairoState();
  cairo_translate(fCairo, dx, dy);
  PortTransform& t = fState.Current().fTransform;
  // The offset is in user units: at scale 2, translating by 10 moves the origin 20 device units.
  t.fTranslateX += dx * t.fScaleX;
  t.fTranslateY += dy * t.fScaleY;
}

void CairoGraphicsPort::scale(ZmReal sx, ZmReal sy) {
  // Such a factor would leave cairo without an invertible matrix, and its context would then
  // ignore every later call. Negative factors pass, which is why stroke widths are computed from
  // absolute scales.
  if (sx == 0.0 || sy == 0.0 || !std::isfinite(sx) || !std::isfinite(sy)) {
    ZmAssertFail("scale by zero or not a number");
    return;
  }
  SaveCairoState();
  cairo_scale(fCairo, sx, sy);
  PortTransform& t = fState.Current().fTransform;
  t.fScaleX *= sx;
  t.fScaleY *= sy;
}

void CairoGraphicsPort::newpath() {
  cairo_new_path(fCairo);
  PathConsumed();
}

void CairoGraphicsPort::moveto(ZmReal x, ZmReal y) {
  // The new point replaces the end of the skipped text, so that text never needs measuring.
  fPending.reset();
  cairo_move_to(fCairo, x, y);
  AddToPathBounds(x, y);
}

void CairoGraphicsPort::lineto(ZmReal x, ZmReal y) {
  ResolvePendingAdvance();
  if (!cairo_has_current_point(fCairo)) ZmAssertFail("lineto without a current point");
  cairo_line_to(fCairo, x, y);
  AddToPathBounds(x, y);
}

void CairoGraphicsPort::curveto(ZmReal x1, ZmReal y1, ZmReal x2, ZmReal y2, ZmReal x3, ZmReal y3) {
  ResolvePendingAdvance();
  if (!cairo_has_current_point(fCairo)) ZmAssertFail("curveto without a current point");
  cairo_curve_to(fCairo, x1, y1, x2, y2, x3, y3);
  // The curve lies within the hull of its points.
  AddToPathBounds(x1, y1);
  AddToPathBounds(x2, y2);
  AddToPathBounds(x3, y3);
}

void CairoGraphicsPort::closepath() {
  ResolvePendingAdvance();
  cairo_close_path(fCairo);
}

void CairoGraphicsPort::rectpath(ZmReal x, ZmReal y, ZmReal width, ZmReal height) {
  fPending.reset();
  cairo_rectangle(fCairo, x, y, width, height);
  AddToPathBounds(x, y);
  // Two opposite corners are enough, also with a negative width or height, since the bounds take
  // the minimum and maximum.
  AddToPathBounds(x + width, y + height);
}

// Colour and opacity live in fState alone and are handed to cairo just before painting. This is
// why a gsave that is followed only by colour changes needs no cairo_save.
void CairoGraphicsPort::SetSource(ZmReal extraOpacity) {
  const PortState& s = fState.Current();
  cairo_set_source_rgba(fCairo, s.fRed, s.fGreen, s.fBlue, s.fOpacity * extraOpacity);
}

void CairoGraphicsPort::ApplyLineWidth() {
  ZmReal width = fState.Current().fLineWidth;
  if (width <= 0.0) {
    // One device pixel, whatever the transform.
    double dx = 1.0;
    double dy = 1.0;
    // At scale 2 one device pixel is 0.5 user units, so the width becomes 0.5. The larger axis is
    // taken when the two scales differ.
    cairo_device_to_user_distance(fCairo, &dx, &dy);
    width = std::max(std::fabs(dx), std::fabs(dy));
  }
  cairo_set_line_width(fCairo, width);
}

namespace {
// A device box grown by |margin| on every side (anti-aliasing, line widths).
ZmRect Grown(ZmRect box, ZmReal margin) {
  box.Inset(-margin, -margin);
  return box;
}
}  // namespace

void CairoGraphicsPort::fill() {
  // A horizontal line has bounds of zero height; the margin gives it an area to test. The path is
  // dropped even when nothing is painted, just as cairo_fill would drop it.
  if (fPathEmpty || !CanPaint(Grown(fPathBounds, 1.0))) {
    cairo_new_path(fCairo);
    PathConsumed();
    return;
  }
  SetSource();
  cairo_set_fill_rule(fCairo, CAIRO_FILL_RULE_WINDING);
  cairo_fill(fCairo);
  PathConsumed();
}

void CairoGraphicsPort::eofill() {
  if (fPathEmpty || !CanPaint(Grown(fPathBounds, 1.0))) {
    cairo_new_path(fCairo);
    PathConsumed();
    return;
  }
  SetSource();
  cairo_set_fill_rule(fCairo, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(fCairo);
  cairo_set_fill_rule(fCairo, CAIRO_FILL_RULE_WINDING);
  PathConsumed();
}

void CairoGraphicsPort::stroke() {
  // Mitred corners reach out to ten half widths (cairo's miter limit).
  const PortState& s = fState.Current();
  // The width in device pixels, at least one: a line of 2 at scale 2 is 4 wide, and the margin
  // below becomes 4 * 5 + 1 = 21.
  const ZmReal width = std::max(1.0, s.fLineWidth * std::max(std::fabs(s.fTransform.fScaleX), std::fabs(s.fTransform.fScaleY)));
  if (fPathEmpty || !CanPaint(Grown(fPathBounds, width * 5.0 + 1.0))) {
    cairo_new_path(fCairo);
    PathConsumed();
    return;
  }
  SetSource();
  ApplyLineWidth();
  cairo_stroke(fCairo);
  PathConsumed();
}

void CairoGraphicsPort::DrawWithCairo(const std::function<void(cairo_t*)>& draw) {
  if (fState.Current().IsClippedAway() || !draw) return;
  cairo_save(fCairo);
  cairo_new_path(fCairo);
  draw(fCairo);
  cairo_restore(fCairo);
  cairo_new_path(fCairo);
  PathConsumed();
}

void CairoGraphicsPort::clip() {
  double left = 0, top = 0, right = 0, bottom = 0;
  // The extents must be read before cairo_clip, which consumes the path. For a path that is not a
  // rectangle, fState keeps only this surrounding box while cairo clips to the exact shape, so the
  // tests may let through work that does not show.
  cairo_path_extents(fCairo, &left, &top, &right, &bottom);
  const bool wasAway = fState.Current().IsClippedAway();
  fState.Current().IntersectClip(fState.Current().fTransform.Device(ZmRect(left, top, right, bottom)));
  // A clip that leaves nothing is only recorded: nothing is painted until
  // the grestore that ends it.
  if (!wasAway && !fState.Current().IsClippedAway()) {
    SaveCairoState();
    cairo_set_fill_rule(fCairo, CAIRO_FILL_RULE_WINDING);
    cairo_clip(fCairo);
  }
  cairo_new_path(fCairo);
  PathConsumed();
}

void CairoGraphicsPort::rectfill(ZmReal x, ZmReal y, ZmReal width, ZmReal height) {
  // The rectangle calls that paint end the current path, whether or not anything is painted.
  PathConsumed();
  if (!CanPaint(Grown(fState.Current().fTransform.Device(ZmRect::FromOriginAndSize(x, y, width, height)), 1.0))) {
    cairo_new_path(fCairo);
    return;
  }
  cairo_save(fCairo);
  cairo_new_path(fCairo);
  cairo_rectangle(fCairo, x, y, width, height);
  SetSource();
  cairo_fill(fCairo);
  cairo_restore(fCairo);
}

void CairoGraphicsPort::rectstroke(ZmReal x, ZmReal y, ZmReal width, ZmReal height) {
  PathConsumed();
  const PortState& s = fState.Current();
  const ZmReal line = std::max(1.0, s.fLineWidth * std::max(std::fabs(s.fTransform.fScaleX), std::fabs(s.fTransform.fScaleY)));
  // Square corners reach out only half a line width on each axis, so a smaller margin than in
  // stroke is enough.
  if (!CanPaint(Grown(s.fTransform.Device(ZmRect::FromOriginAndSize(x, y, width, height)), line + 1.0))) {
    cairo_new_path(fCairo);
    return;
  }
  cairo_save(fCairo);
  cairo_new_path(fCairo);
  cairo_rectangle(fCairo, x, y, width, height);
  SetSource();
  ApplyLineWidth();
  cairo_stroke(fCairo);
  cairo_restore(fCairo);
}

void CairoGraphicsPort::rectclip(ZmReal x, ZmReal y, ZmReal width, ZmReal height) {
  const bool wasAway = fState.Current().IsClippedAway();
  fState.Current().IntersectClip(
      fState.Current().fTransform.Device(ZmRect::FromOriginAndSize(x, y, width, height)));
  // A clip that leaves nothing (a list's cell outside the view) costs cairo
  // nothing: nothing is painted until the grestore that ends it.
  if (wasAway || fState.Current().IsClippedAway()) return;
  SaveCairoState();
  // The current path survives.
  cairo_path_t* path = cairo_copy_path(fCairo);
  cairo_new_path(fCairo);
  cairo_rectangle(fCairo, x, y, width, height);
  cairo_clip(fCairo);
  cairo_append_path(fCairo, path);
  cairo_path_destroy(path);
}

void CairoGraphicsPort::selectfont(const InterfaceFontInfo& font) { fState.Current().fFont = font; }

void CairoGraphicsPort::show(const WideString& text, TextDirection direction) {
  // Two texts shown in a row follow each other, so the end of a skipped one has to be known first.
  ResolvePendingAdvance();
  if (!cairo_has_current_point(fCairo)) {
    ZmAssertFail("show without a current point");
    return;
  }
  double x = 0.0;
  double y = 0.0;
  cairo_get_current_point(fCairo, &x, &y);
  if (text.empty()) return;
  const InterfaceFontInfo& font = fState.Current().fFont;
  const LoadedFace* face = FontLibrary::Get().FaceFor(font);
  if (face) {
    // Text that lies wholly outside the clip is neither shaped nor drawn;
    // where it ends is found only if a later step starts from there.
    const ZmRect ink = face->InkBounds(font.GetFontSize(), x, y, face->AdvanceLimit(font.GetFontSize(), text.GetUTF16().size()));
    if (!CanPaint(Grown(fState.Current().fTransform.Device(ink), 1.0))) {
      PendingAdvance pending{text, font, direction, x, y, 1.0};
      // Kept in device units, so that a translate or scale made before the text is resolved does
      // not shift its end.
      cairo_user_to_device(fCairo, &pending.fDeviceX, &pending.fDeviceY);
      double across = 1.0, down = 0.0;
      cairo_user_to_device_distance(fCairo, &across, &down);
      pending.fDeviceScaleX = across;
      fPending = std::move(pending);
      return;
    }
  }
  const ShapedText shaped = TextShaper::Get().Shape(face, font.GetFontSize(), text.GetUTF16(), direction);
  if (face && face->fCairoFace && !shaped.fGlyphs.empty()) {
    std::vector<cairo_glyph_t> glyphs;
    glyphs.reserve(shaped.fGlyphs.size());
    // Glyph positions from the shaper are relative to the start of the text.
    for (const ShapedGlyph& g : shaped.fGlyphs) glyphs.push_back(cairo_glyph_t{g.fGlyph, x + g.fX, y + g.fY});
    cairo_set_font_face(fCairo, face->fCairoFace);
    cairo_set_font_size(fCairo, font.GetFontSize());
    SetSource();
    cairo_show_glyphs(fCairo, glyphs.data(), static_cast<int>(glyphs.size()));
  }
  cairo_new_path(fCairo);
  // Leaves the current point after the text even when no glyph was drawn: text from x 10 with a
  // width of 42 ends at 52.
  cairo_move_to(fCairo, x + shaped.fWidth, y);
  fPathEmpty = true;
  AddToPathBounds(x + shaped.fWidth, y);
}

void CairoGraphicsPort::drawicon(PluginID plugin, RsrcID iconID, ZmReal x, ZmReal y, bool dimmed) {
  PathConsumed();
  if (fState.Current().IsClippedAway()) {
    cairo_new_path(fCairo);
    return;
  }
  cairo_surface_t* icon = IconRegistry::Get().FindSurface(plugin, iconID);
  if (!icon) {
    ZmAssertFail(IconRegistry::MissingIconMessage(plugin, iconID));
    DrawPlaceholder(x, y);
    return;
  }
  // One icon pixel covers one user unit, so at a device scale of 2 the icon is enlarged.
  const int width = cairo_image_surface_get_width(icon);
  const int height = cairo_image_surface_get_height(icon);
  cairo_save(fCairo);
  cairo_new_path(fCairo);
  cairo_rectangle(fCairo, x, y, width, height);
  cairo_clip(fCairo);
  cairo_set_source_surface(fCairo, icon, x, y);
  cairo_paint_with_alpha(fCairo, fState.Current().fOpacity * (dimmed ? IconRegistry::kDimmedOpacity : 1.0));
  cairo_restore(fCairo);
}

void CairoGraphicsPort::DrawPlaceholder(ZmReal x, ZmReal y) {
  const double size = IconRegistry::kPlaceholderSize;
  cairo_save(fCairo);
  cairo_new_path(fCairo);
  cairo_rectangle(fCairo, x, y, size, size);
  cairo_set_source_rgba(fCairo, 1.0, 1.0, 1.0, fState.Current().fOpacity);
  cairo_fill(fCairo);
  // The half-unit inset centres the one-unit outline on whole pixels at scale 1, which keeps it
  // sharp and inside the square.
  cairo_rectangle(fCairo, x + 0.5, y + 0.5, size - 1.0, size - 1.0);
  cairo_move_to(fCairo, x + 0.5, y + 0.5);
  cairo_line_to(fCairo, x + size - 0.5, y + size - 0.5);
  cairo_move_to(fCairo, x + size - 0.5, y + 0.5);
  cairo_line_to(fCairo, x + 0.5, y + size - 0.5);
  cairo_set_source_rgba(fCairo, 0.85, 0.0, 0.0, fState.Current().fOpacity);
  cairo_set_line_width(fCairo, 1.0);
  cairo_stroke(fCairo);
  cairo_restore(fCairo);
}

uint32 CairoGraphicsPort::GetPixel(int32 x, int32 y) const {
  if (x < 0 || y < 0 || x >= fPixelWidth || y >= fPixelHeight) return 0;
  cairo_surface_flush(fSurface);
  // The stride is in bytes and may exceed four times the width, so rows are found through it. The
  // cast makes the product wider than 32 bits where size_t is.
  const uchar* row = cairo_image_surface_get_data(fSurface) + static_cast<size_t>(y) * GetStride();
  const uint32 premultiplied = reinterpret_cast<const uint32*>(row)[x];
  const uint32 alpha = premultiplied >> 24;
  if (alpha == 0) return 0;
  auto channel = [&](int shift) {
    const uint32 c = (premultiplied >> shift) & 0xFF;
    // Undoes the premultiplication, rounding to nearest: at alpha 128 a stored 64 gives (64 * 255
    // + 64) / 128 = 128. Alpha 0 has returned before, so there is no division by zero.
    return std::min<uint32>(255, (c * 255 + alpha / 2) / alpha);
  };
  return (alpha << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

// The flush completes drawing still pending in cairo. The pointer belongs to the surface and ends
// with this port.
const uchar* CairoGraphicsPort::GetData() const {
  cairo_surface_flush(fSurface);
  return cairo_image_surface_get_data(fSurface);
}

int32 CairoGraphicsPort::GetStride() const { return cairo_image_surface_get_stride(fSurface); }

std::string CairoGraphicsPort::EncodePNG() const {
  std::string bytes;
  cairo_surface_flush(fSurface);
  // A failure may come after some pieces were appended, so the partial picture is thrown away.
  if (cairo_surface_write_to_png_stream(fSurface, AppendToString, &bytes) != CAIRO_STATUS_SUCCESS) bytes.clear();
  return bytes;
}

bool CairoGraphicsPort::WritePNG(const std::string& path, std::string* error) const {
  // Encoding is finished before the file is touched, so a picture that cannot be encoded leaves an
  // existing file as it was.
  const std::string bytes = EncodePNG();
  if (bytes.empty()) {
    if (error) *error = path + ": the picture could not be encoded as PNG";
    return false;
  }
  std::string writeError;
  if (!AtomicWrite::WriteFile(path, bytes, &writeError)) {
    if (error) *error = writeError.empty() ? path + ": cannot be written" : writeError;
    return false;
  }
  return true;
}

}  // namespace layoria
