/*
 * Paints the host's PostScript-like drawing calls into an in-memory cairo picture and hands it out
 * as pixels or PNG. State lives in two places: cairo holds the path, matrix and real clip, while
 * fState holds colour, opacity, line width and font, plus its own record of transform and clip.
 * Colour and line width reach cairo just before painting, through SetSource and ApplyLineWidth.
 * Changes to transform, clip or save depth must be made on both sides, or the two drift apart.
 * Reading pixels flushes the surface first.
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

namespace {

// Cairo delivers the PNG in pieces, so each call appends to the string passed as |closure|.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// Sizes in points become whole pixels: a width of 10 at scale 1.5 gives 15. Negative sizes become
// 0.
CairoGraphicsPort::CairoGraphicsPort(int32 width, int32 height, ZmReal deviceScale)
    : fPixelWidth(std::max(0, ToInt32Rounded(width * deviceScale))),
      fPixelHeight(std::max(0, ToInt32Rounded(height * deviceScale))) {
  fSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, fPixelWidth, fPixelHeight);
  fCairo = cairo_create(fSurface);
  if (deviceScale > 0.0 && deviceScale != 1.0) {
    // The scale goes into cairo's matrix and the recorded transform alike, so callers keep drawing
    // in points.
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
  // The context keeps its own copy of the options, so they can be freed here.
  cairo_font_options_destroy(options);
  cairo_set_line_join(fCairo, CAIRO_LINE_JOIN_MITER);
  cairo_set_line_cap(fCairo, CAIRO_LINE_CAP_BUTT);
}

CairoGraphicsPort::~CairoGraphicsPort() {
  // cairo_create took its own reference to the surface, so the context's and the port's references
  // are both released.
  cairo_destroy(fCairo);
  cairo_surface_destroy(fSurface);
}

void CairoGraphicsPort::gsave() {
  cairo_save(fCairo);
  fState.Save();
}

void CairoGraphicsPort::grestore() {
  // The port's own stack is tested first, because an unmatched cairo_restore would put the context
  // into a lasting error state.
  if (!fState.Restore()) {
    ZmAssertFail("grestore without gsave");
    return;
  }
  cairo_restore(fCairo);
}

void CairoGraphicsPort::setrgbcolor(ZmReal red, ZmReal green, ZmReal blue) {
  PortState& s = fState.Current();
  s.fRed = ClampUnit(red);
  s.fGreen = ClampUnit(green);
  s.fBlue = ClampUnit(blue);
}

void CairoGraphicsPort::setopacity(ZmReal opacity) { fState.Current().fOpacity = ClampUnit(opacity); }

// Zero stands for the thinnest line, which ApplyLineWidth works out. Negative widths and NaN end
// up as zero too.
void CairoGraphicsPort::setlinewidth(ZmReal width) { fState.Current().fLineWidth = width > 0.0 ? width : 0.0; }

void CairoGraphicsPort::translate(ZmReal dx, ZmReal dy) {
  cairo_translate(fCairo, dx, dy);
  PortTransform& t = fState.Current().fTransform;
  // The offset is in user units and the record in device units: after a scale of 2, translate(10,
  // 5) adds 20 and 10.
  t.fTranslateX += dx * t.fScaleX;
  t.fTranslateY += dy * t.fScaleY;
}

void CairoGraphicsPort::scale(ZmReal sx, ZmReal sy) {
  // A zero factor would leave a matrix that cannot be inverted, and cairo would then refuse
  // further drawing. The isfinite tests catch NaN, which passes the comparisons with zero.
  if (sx == 0.0 || sy == 0.0 || !std::isfinite(sx) || !std::isfinite(sy)) {
    ZmAssertFail("scale by zero or not a number");
    return;
  }
  cairo_scale(fCairo, sx, sy);
  PortTransform& t = fState.Current().fTransform;
  // The recorded translation stays as it is, since the new factors apply to coordinates before it.
  t.fScaleX *= sx;
  t.fScaleY *= sy;
}

void CairoGraphicsPort::newpath() { cairo_new_path(fCairo); }
void CairoGraphicsPort::moveto(ZmReal x, ZmReal y) { cairo_move_to(fCairo, x, y); }

void CairoGraphicsPort::lineto(ZmReal x, ZmReal y) {
  // The assertion only reports: the call still goes to cairo, which treats a line without a
  // current point as a move.
  if (!cairo_has_current_point(fCairo)) ZmAssertFail("lineto without a current point");
  cairo_line_to(fCairo, x, y);
}

void CairoGraphicsPort::curveto(ZmReal x1, ZmReal y1, ZmReal x2, ZmReal y2, ZmReal x3, ZmReal y3) {
  if (!cairo_has_current_point(fCairo)) ZmAssertFail("curveto without a current point");
  cairo_curve_to(fCairo, x1, y1, x2, y2, x3, y3);
}

void CairoGraphicsPort::closepath() { cairo_close_path(fCairo); }

void CairoGraphicsPort::rectpath(ZmReal x, ZmReal y, ZmReal width, ZmReal height) {
  cairo_rectangle(fCairo, x, y, width, height);
}

void CairoGraphicsPort::SetSource(ZmReal extraOpacity) {
  const PortState& s = fState.Current();
  // The colour is read from fState at each painting call, so a setrgbcolor made after the path was
  // built still counts.
  cairo_set_source_rgba(fCairo, s.fRed, s.fGreen, s.fBlue, s.fOpacity * extraOpacity);
}

void CairoGraphicsPort::ApplyLineWidth() {
  ZmReal width = fState.Current().fLineWidth;
  if (width <= 0.0) {
    // One device pixel, whatever the transform.
    double dx = 1.0;
    double dy = 1.0;
    cairo_device_to_user_distance(fCairo, &dx, &dy);
    // At a device scale of 2 one pixel is 0.5 user units. With unequal scales the larger distance
    // is taken, so the line is at least a pixel thick in both directions.
    width = std::max(std::fabs(dx), std::fabs(dy));
  }
  cairo_set_line_width(fCairo, width);
}

void CairoGraphicsPort::fill() {
  SetSource();
  cairo_set_fill_rule(fCairo, CAIRO_FILL_RULE_WINDING);
  // cairo_fill clears the path, so filling and stroking the same shape needs the path built twice.
  cairo_fill(fCairo);
}

void CairoGraphicsPort::eofill() {
  SetSource();
  cairo_set_fill_rule(fCairo, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(fCairo);
  // The winding rule is put back because rectfill and rectclip do not set a rule of their own.
  cairo_set_fill_rule(fCairo, CAIRO_FILL_RULE_WINDING);
}

void CairoGraphicsPort::stroke() {
  SetSource();
  ApplyLineWidth();
  cairo_stroke(fCairo);
}

void CairoGraphicsPort::clip() {
  double left = 0, top = 0, right = 0, bottom = 0;
  // The extents must be read before cairo_clip, which consumes the path. fState gets just the
  // bounding box in device units, while cairo clips to the exact shape; for a circle the two
  // differ at the corners.
  cairo_path_extents(fCairo, &left, &top, &right, &bottom);
  fState.Current().IntersectClip(fState.Current().fTransform.Device(ZmRect(left, top, right, bottom)));
  cairo_set_fill_rule(fCairo, CAIRO_FILL_RULE_WINDING);
  cairo_clip(fCairo);
}

void CairoGraphicsPort::rectfill(ZmReal x, ZmReal y, ZmReal width, ZmReal height) {
  cairo_save(fCairo);
  cairo_new_path(fCairo);
  cairo_rectangle(fCairo, x, y, width, height);
  SetSource();
  cairo_fill(fCairo);
  cairo_restore(fCairo);
}

void CairoGraphicsPort::rectstroke(ZmReal x, ZmReal y, ZmReal width, ZmReal height) {
  cairo_save(fCairo);
  cairo_new_path(fCairo);
  cairo_rectangle(fCairo, x, y, width, height);
  SetSource();
  // The line is centred on the edge: a width of 2 on an edge at 10 covers 9 to 11, so half of it
  // lies outside the rectangle.
  ApplyLineWidth();
  cairo_stroke(fCairo);
  cairo_restore(fCairo);
}

void CairoGraphicsPort::rectclip(ZmReal x, ZmReal y, ZmReal width, ZmReal height) {
  // The current path survives, as rectfill's does.
  cairo_path_t* path = cairo_copy_path(fCairo);
  // Without this the caller's unfinished path would become part of the clip.
  cairo_new_path(fCairo);
  cairo_rectangle(fCairo, x, y, width, height);
  fState.Current().IntersectClip(
      fState.Current().fTransform.Device(ZmRect::FromOriginAndSize(x, y, width, height)));
  cairo_clip(fCairo);
  // Put back after cairo_clip has emptied the path. The copy is in user units and the matrix has
  // not changed, so it lands where it was.
  cairo_append_path(fCairo, path);
  cairo_path_destroy(path);
}

void CairoGraphicsPort::selectfont(const InterfaceFontInfo& font) { fState.Current().fFont = font; }

void CairoGraphicsPort::show(const WideString& text, TextDirection direction) {
  if (!cairo_has_current_point(fCairo)) {
    ZmAssertFail("show without a current point");
    return;
  }
  double x = 0.0;
  double y = 0.0;
  cairo_get_current_point(fCairo, &x, &y);
  // Empty text returns before the path is touched, so the current point stays.
  if (text.empty()) return;
  const InterfaceFontInfo& font = fState.Current().fFont;
  const LoadedFace* face = FontLibrary::Get().FaceFor(font);
  // Shaping uses the size in user units; the matrix enlarges the glyphs afterwards, so the advance
  // is the same at every device scale.
  const ShapedText shaped = TextShaper::Get().Shape(face, font.GetFontSize(), text.GetUTF16(), direction);
  // Without a usable face nothing is painted, but the point below still moves by the shaped width.
  if (face && face->fCairoFace && !shaped.fGlyphs.empty()) {
    std::vector<cairo_glyph_t> glyphs;
    glyphs.reserve(shaped.fGlyphs.size());
    for (const ShapedGlyph& g : shaped.fGlyphs) glyphs.push_back(cairo_glyph_t{g.fGlyph, x + g.fX, y + g.fY});
    cairo_set_font_face(fCairo, face->fCairoFace);
    cairo_set_font_size(fCairo, font.GetFontSize());
    SetSource();
    cairo_show_glyphs(fCairo, glyphs.data(), static_cast<int>(glyphs.size()));
  }
  cairo_new_path(fCairo);
  // Leaves the point at the end of the text so that another show continues there: from x 10 with a
  // width of 35 it goes to 45. Path segments built earlier are gone.
  cairo_move_to(fCairo, x + shaped.fWidth, y);
}

void CairoGraphicsPort::drawicon(PluginID plugin, RsrcID iconID, ZmReal x, ZmReal y, bool dimmed) {
  cairo_surface_t* icon = IconRegistry::Get().FindSurface(plugin, iconID);
  if (!icon) {
    // A missing icon is reported and drawn as a crossed box, so the gap is visible in the picture.
    ZmAssertFail(IconRegistry::MissingIconMessage(plugin, iconID));
    DrawPlaceholder(x, y);
    return;
  }
  const int width = cairo_image_surface_get_width(icon);
  const int height = cairo_image_surface_get_height(icon);
  cairo_save(fCairo);
  cairo_new_path(fCairo);
  // The icon's pixel size serves as its size in user units: 16 pixels cover 32 device pixels at
  // scale 2. The clip confines the paint call, which would otherwise reach the whole current clip.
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
  // The half-unit inset keeps the one-unit line, centred on its path, inside the white square: the
  // left border covers x to x + 1.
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
  // Rows are found by the stride, which cairo may make larger than four bytes per pixel.
  const uchar* row = cairo_image_surface_get_data(fSurface) + static_cast<size_t>(y) * GetStride();
  const uint32 premultiplied = reinterpret_cast<const uint32*>(row)[x];
  const uint32 alpha = premultiplied >> 24;
  // A fully transparent pixel has no colour to recover, and the division below needs a nonzero
  // alpha.
  if (alpha == 0) return 0;
  auto channel = [&](int shift) {
    const uint32 c = (premultiplied >> shift) & 0xFF;
    // Undoes the premultiplication, rounding to nearest: alpha 128 with a stored 64 gives (16320 +
    // 64) / 128 = 128. The cap keeps a rounded result within eight bits.
    return std::min<uint32>(255, (c * 255 + alpha / 2) / alpha);
  };
  return (alpha << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

const uchar* CairoGraphicsPort::GetData() const {
  // The pointer belongs to the surface and ends with the port. Call again after more drawing, so
  // that pending work is flushed.
  cairo_surface_flush(fSurface);
  return cairo_image_surface_get_data(fSurface);
}

int32 CairoGraphicsPort::GetStride() const { return cairo_image_surface_get_stride(fSurface); }

std::string CairoGraphicsPort::EncodePNG() const {
  std::string bytes;
  cairo_surface_flush(fSurface);
  // A failure may come after some pieces were appended, so the partial bytes are dropped and empty
  // always means failure.
  if (cairo_surface_write_to_png_stream(fSurface, AppendToString, &bytes) != CAIRO_STATUS_SUCCESS) bytes.clear();
  return bytes;
}

bool CairoGraphicsPort::WritePNG(const std::string& path, std::string* error) const {
  const std::string bytes = EncodePNG();
  if (bytes.empty()) {
    if (error) *error = path + ": the picture could not be encoded as PNG";
    return false;
  }
  std::string writeError;
  if (!AtomicWrite::WriteFile(path, bytes, &writeError)) {
    // The writer's own message is preferred; the fallback makes sure that a failure never comes
    // with an empty text.
    if (error) *error = writeError.empty() ? path + ": cannot be written" : writeError;
    return false;
  }
  return true;
}
