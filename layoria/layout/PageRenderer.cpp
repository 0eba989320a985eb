/*
 * Draws a document's pages and spreads onto a cairo context in points, scaled by the options. A
 * page is painted as paper, then its master's frames, its own frames and last the guides; each
 * frame paints fill, picture, text and stroke in that order under its own transform. Decoded
 * pictures, reduced copies and composed text are kept in the renderer between draws, so later
 * draws reuse them. Pictures and fonts that cannot be used do not stop the drawing but are
 * recorded as issues, once per page, frame and message.
 */
#include "layoria/layout/PageRenderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <optional>

#include "layoria/doc/FontManager.h"
#include "layoria/layout/DrawingFaces.h"
#include "layoria/layout/ScreenColor.h"
#include "layoria/layout/TextComposer.h"

namespace layoria::layout {

namespace {

// An empty rectangle is not ignored: one at the origin would stretch the result to reach 0, 0.
doc::Rect Union(const doc::Rect& a, const doc::Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

cairo_operator_t OperatorOf(doc::BlendMode mode) {
  switch (mode) {
    case doc::BlendMode::Normal: return CAIRO_OPERATOR_OVER;
    case doc::BlendMode::Multiply: return CAIRO_OPERATOR_MULTIPLY;
    case doc::BlendMode::Screen: return CAIRO_OPERATOR_SCREEN;
    case doc::BlendMode::Overlay: return CAIRO_OPERATOR_OVERLAY;
    case doc::BlendMode::SoftLight: return CAIRO_OPERATOR_SOFT_LIGHT;
    case doc::BlendMode::HardLight: return CAIRO_OPERATOR_HARD_LIGHT;
    case doc::BlendMode::ColorDodge: return CAIRO_OPERATOR_COLOR_DODGE;
    case doc::BlendMode::ColorBurn: return CAIRO_OPERATOR_COLOR_BURN;
    case doc::BlendMode::Darken: return CAIRO_OPERATOR_DARKEN;
    case doc::BlendMode::Lighten: return CAIRO_OPERATOR_LIGHTEN;
    case doc::BlendMode::Difference: return CAIRO_OPERATOR_DIFFERENCE;
    case doc::BlendMode::Exclusion: return CAIRO_OPERATOR_EXCLUSION;
    case doc::BlendMode::Hue: return CAIRO_OPERATOR_HSL_HUE;
    case doc::BlendMode::Saturation: return CAIRO_OPERATOR_HSL_SATURATION;
    case doc::BlendMode::Color: return CAIRO_OPERATOR_HSL_COLOR;
    case doc::BlendMode::Luminosity: return CAIRO_OPERATOR_HSL_LUMINOSITY;
  }
  // Reached only by a value outside the enumerators, which then draws as Normal.
  return CAIRO_OPERATOR_OVER;
}

// The frame's own transform: rotation (counter-clockwise, y down) and
// scale about the centre of its bounds.
void ApplyFrameTransform(cairo_t* cairo, const doc::Frame& frame) {
  const double cx = (frame.bounds.left + frame.bounds.right) / 2, cy = (frame.bounds.top + frame.bounds.bottom) / 2;
  // cairo applies the last call first: the centre moves to the origin, the scale acts along the
  // frame's own axes, then the rotation follows, so unequal scales do not skew the frame. The
  // angle is negated because cairo's positive angles turn clockwise when y points down.
  cairo_translate(cairo, cx, cy);
  if (frame.rotation != 0) cairo_rotate(cairo, -frame.rotation * std::numbers::pi / 180.0);
  if (frame.scaleX != 100 || frame.scaleY != 100) cairo_scale(cairo, frame.scaleX / 100.0, frame.scaleY / 100.0);
  cairo_translate(cairo, -cx, -cy);
}

void RectPath(cairo_t* cairo, const doc::Rect& r) { cairo_rectangle(cairo, r.left, r.top, r.Width(), r.Height()); }

// One context unit on the device, whatever the transform.
double HairlineWidth(cairo_t* cairo) {
  // At a scale of 2 this gives 0.5. Only the device's x direction is measured, so under unequal
  // scales the width is right for that direction alone.
  double dx = 1, dy = 0;
  cairo_device_to_user_distance(cairo, &dx, &dy);
  const double width = std::hypot(dx, dy);
  return std::isfinite(width) && width > 0 ? width : 1.0;
}

// Saves the context and makes |area| (points) start at its origin, clipped.
void EnterArea(cairo_t* cairo, const doc::Rect& area, double scale) {
  // This save stays open on return; the caller must match it with a cairo_restore.
  cairo_save(cairo);
  cairo_scale(cairo, scale, scale);
  // Comes after the scale so that the offset is in points: with area.left at -9 and a scale of 2,
  // x = -9 lands on 0 and x = 0 on 18.
  cairo_translate(cairo, -area.left, -area.top);
  RectPath(cairo, area);
  cairo_clip(cairo);
}

void FreeBytes(void* bytes) { std::free(bytes); }

// Hands |bytes| to cairo as the surface's JPEG form (PDF output embeds it).
void AttachJpeg(cairo_surface_t* surface, const std::string& bytes) {
  if (bytes.empty()) return;
  // cairo holds on to the memory for as long as the surface needs it, longer than the caller's
  // string may live, so it gets its own copy and frees it through FreeBytes.
  void* copy = std::malloc(bytes.size());
  if (!copy) return;
  std::copy(bytes.begin(), bytes.end(), static_cast<char*>(copy));
  // When cairo refuses the data it does not call FreeBytes, so the copy is freed here. The surface
  // still draws, only without its JPEG form.
  if (cairo_surface_set_mime_data(surface, CAIRO_MIME_TYPE_JPEG, static_cast<unsigned char*>(copy), bytes.size(),
                                  FreeBytes, copy) != CAIRO_STATUS_SUCCESS)
    std::free(copy);
}

}  // namespace

// One file's decoding result. A failure is kept as well, with its reason, so that a bad file is
// not decoded again at every draw.
struct PageRenderer::ImageEntry {
  std::unique_ptr<DecodedImage> image;
  std::string error;
};

struct PageRenderer::TextState {
  // Must stay declared before the composer, which is initialised from it; members are built in the
  // order of declaration.
  doc::FontManager fonts;
  TextComposer composer{fonts};
  DrawingFaces faces;
};

PageRenderer::PageRenderer(const doc::Document& document) : fDocument(document) {}
// Has to stand below the two structs above, since destroying the pointers to them needs their
// complete types.
PageRenderer::~PageRenderer() = default;

std::vector<int> PageRenderer::PagesOfSpread(int spreadIndex) const {
  std::vector<int> pages;
  for (int i = 0; i < PageCount(); ++i)
    if (fDocument.pages[static_cast<std::size_t>(i)].spread == spreadIndex) pages.push_back(i);
  return pages;
}

doc::Rect PageRenderer::PageInSpread(int pageIndex) const {
  if (pageIndex < 0 || pageIndex >= PageCount()) return {};
  const doc::Page& page = fDocument.pages[static_cast<std::size_t>(pageIndex)];
  double x = 0;
  // Adds up the widths of the pages just before this one until the spread number changes, so a
  // spread's pages must be adjacent in the document. For two pages 612 wide the second spans 612
  // to 1224.
  for (int i = pageIndex - 1; i >= 0 && fDocument.pages[static_cast<std::size_t>(i)].spread == page.spread; --i)
    x += fDocument.pages[static_cast<std::size_t>(i)].size.width;
  return {x, 0, x + page.size.width, page.size.height};
}

doc::Rect PageRenderer::PageArea(int pageIndex, const RenderOptions& options) const {
  if (pageIndex < 0 || pageIndex >= PageCount()) return {};
  doc::Rect area = fDocument.TrimBox(pageIndex);
  // The bleed and slug may reach past the trim, so the area's left and top can lie before the
  // page's own origin; EnterArea shifts by them.
  if (options.guides) area = Union(area, Union(fDocument.BleedBox(pageIndex), fDocument.SlugBox(pageIndex)));
  return area;
}

doc::Rect PageRenderer::SpreadArea(int spreadIndex, const RenderOptions& options) const {
  const std::vector<int> pages = PagesOfSpread(spreadIndex);
  if (pages.empty()) return {};
  doc::Rect area;
  bool first = true;
  for (int page : pages) {
    const doc::Rect place = PageInSpread(page), own = PageArea(page, options);
    const doc::Rect moved{own.left + place.left, own.top, own.right + place.left, own.bottom};
    // The first page replaces the initial rectangle instead of joining it, because that rectangle
    // belongs to no page and would count in the union.
    area = first ? moved : Union(area, moved);
    first = false;
  }
  return area;
}

bool PageRenderer::DrawPage(cairo_t* cairo, int pageIndex, const RenderOptions& options) {
  // Nothing is drawn or saved before this test, so a refused call leaves the context as it was.
  // The negated comparison also refuses a NaN scale.
  if (!cairo || pageIndex < 0 || pageIndex >= PageCount() || !(options.scale > 0)) return false;
  EnterArea(cairo, PageArea(pageIndex, options), options.scale);
  DrawPageContents(cairo, pageIndex, options);
  cairo_restore(cairo);
  return true;
}

bool PageRenderer::DrawSpread(cairo_t* cairo, int spreadIndex, const RenderOptions& options) {
  const std::vector<int> pages = PagesOfSpread(spreadIndex);
  if (!cairo || pages.empty() || !(options.scale > 0)) return false;
  EnterArea(cairo, SpreadArea(spreadIndex, options), options.scale);
  for (int page : pages) {
    // Each page is shifted from the spread's origin, not from the page before, so the shift must
    // be undone before the next one. With guides on, frames are clipped only to the whole spread
    // area, and a later page can paint over an earlier one.
    cairo_save(cairo);
    cairo_translate(cairo, PageInSpread(page).left, 0);
    DrawPageContents(cairo, page, options);
    cairo_restore(cairo);
  }
  cairo_restore(cairo);
  return true;
}

std::vector<const doc::Frame*> PageRenderer::DrawnFrames(int pageIndex, const RenderOptions& options) const {
  std::vector<const doc::Frame*> frames;
  if (pageIndex < 0 || pageIndex >= PageCount()) return frames;
  const doc::Page& page = fDocument.pages[static_cast<std::size_t>(pageIndex)];
  // The pointers lead into the document's own frame lists, so they hold only while those lists are
  // unchanged. The order is back to front: the master's frames come first and lie beneath the
  // page's.
  auto take = [&](const std::vector<doc::Frame>& list) {
    for (const doc::Frame& frame : list)
      if (fDocument.IsFrameVisible(frame) && (!options.printableOnly || fDocument.IsFramePrintable(frame)))
        frames.push_back(&frame);
  };
  if (const doc::MasterPage* master = fDocument.MasterOf(page)) take(master->frames);
  take(page.frames);
  return frames;
}

void PageRenderer::DrawPageContents(cairo_t* cairo, int pageIndex, const RenderOptions& options) {
  const doc::Rect trim = fDocument.TrimBox(pageIndex);
  // Paper covers the trim box only; the bleed and slug keep whatever background the context
  // already had.
  if (options.paper) {
    cairo_set_source_rgb(cairo, 1, 1, 1);
    RectPath(cairo, trim);
    cairo_fill(cairo);
  }
  cairo_save(cairo);
  // Without guides only the page itself shows.
  if (!options.guides) {
    RectPath(cairo, trim);
    cairo_clip(cairo);
  }
  for (const doc::Frame* frame : DrawnFrames(pageIndex, options)) DrawFrame(cairo, pageIndex, *frame, options);
  cairo_restore(cairo);
  if (options.guides) DrawGuides(cairo, pageIndex, options);
}

void PageRenderer::DrawGuides(cairo_t* cairo, int pageIndex, const RenderOptions&) const {
  const doc::Rect trim = fDocument.TrimBox(pageIndex), bleed = fDocument.BleedBox(pageIndex),
                  slug = fDocument.SlugBox(pageIndex);
  // One device unit wide, on whole device units, so that the guides are sharp.
  auto outline = [&](const doc::Rect& r, double red, double green, double blue) {
    // A box equal to the trim has no margin to show, so no guide is drawn for it.
    if (r == trim) return;
    double x0 = r.left, y0 = r.top, x1 = r.right, y1 = r.bottom;
    cairo_user_to_device(cairo, &x0, &y0);
    cairo_user_to_device(cairo, &x1, &y1);
    cairo_save(cairo);
    cairo_identity_matrix(cairo);
    // A line one unit wide centred on a half covers exactly one pixel column: edges at 10.3 and
    // 50.2 become 10.5 and 50.5, columns 10 and 50. Moving inwards by the half also keeps a guide
    // on the area's edge inside the clip.
    const double left = std::floor(std::min(x0, x1)) + 0.5, right = std::ceil(std::max(x0, x1)) - 0.5;
    const double top = std::floor(std::min(y0, y1)) + 0.5, bottom = std::ceil(std::max(y0, y1)) - 0.5;
    cairo_set_line_width(cairo, 1);
    cairo_set_source_rgb(cairo, red, green, blue);
    cairo_rectangle(cairo, left, top, std::max(0.0, right - left), std::max(0.0, bottom - top));
    cairo_stroke(cairo);
    cairo_restore(cairo);
  };
  outline(bleed, 0.93, 0.20, 0.18);  // red
  outline(slug, 0.29, 0.64, 0.87);   // blue
}

bool PageRenderer::SetColor(cairo_t* cairo, const std::string& swatch, double tint) const {
  const std::optional<RgbColor> color = ScreenColor::OfName(fDocument, swatch, tint);
  // The context keeps its former colour here, so callers must skip the painting on false or it
  // would come out in an unrelated colour.
  if (!color) return false;
  cairo_set_source_rgb(cairo, color->red, color->green, color->blue);
  return true;
}

void PageRenderer::DrawFrame(cairo_t* cairo, int pageIndex, const doc::Frame& frame, const RenderOptions& options) {
  cairo_save(cairo);
  ApplyFrameTransform(cairo, frame);
  const bool group = frame.transparency.opacity < 100 || frame.transparency.blendMode != doc::BlendMode::Normal;
  // Paints the whole frame aside first, so that opacity and blending apply to it once. Otherwise a
  // half transparent frame would show its fill through its own text and stroke.
  if (group) cairo_push_group(cairo);
  if (frame.fill && SetColor(cairo, frame.fill->color, frame.fill->tint)) {
    RectPath(cairo, frame.bounds);
    cairo_fill(cairo);
  }
  if (frame.graphic) DrawGraphic(cairo, pageIndex, frame, options);
  if (frame.text) DrawText(cairo, pageIndex, frame, options);
  if (frame.stroke && frame.stroke->weight > 0 && SetColor(cairo, frame.stroke->color, frame.stroke->tint))
    DrawStroke(cairo, frame);
  if (group) {
    cairo_pop_group_to_source(cairo);
    // Set only after the group is closed, so that it governs how the finished frame meets the page
    // and not how its parts meet each other. The restore below undoes it.
    cairo_set_operator(cairo, OperatorOf(frame.transparency.blendMode));
    cairo_paint_with_alpha(cairo, std::clamp(frame.transparency.opacity / 100.0, 0.0, 1.0));
  }
  cairo_restore(cairo);
}

void PageRenderer::DrawStroke(cairo_t* cairo, const doc::Frame& frame) const {
  const doc::Stroke& stroke = *frame.stroke;
  const double w = stroke.weight;
  // A stroke made of bands across its weight, from the outer edge (0) to
  // the inner (1).
  struct Band {
    double from, to;
  };
  std::vector<Band> bands{{0, 1}};
  switch (stroke.type) {
    case doc::StrokeType::Double: bands = {{0, 1.0 / 3}, {2.0 / 3, 1}}; break;
    case doc::StrokeType::ThickThin: bands = {{0, 0.5}, {0.75, 1}}; break;
    case doc::StrokeType::ThinThick: bands = {{0, 0.25}, {0.5, 1}}; break;
    default: break;
  }
  cairo_save(cairo);
  if (stroke.type == doc::StrokeType::Dashed) {
    // Dash lengths follow the weight: 2 points gives 6 on and 3 off.
    const double dashes[] = {3 * w, 1.5 * w};
    cairo_set_dash(cairo, dashes, 2, 0);
  } else if (stroke.type == doc::StrokeType::Dotted) {
    // Dashes of no length show only through their round caps, as dots as wide as the stroke,
    // spaced two weights apart. With cairo's default butt caps nothing would appear.
    const double dots[] = {0, 2 * w};
    cairo_set_dash(cairo, dots, 2, 0);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
  }
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_MITER);
  for (const Band& band : bands) {
    // The band's centre line, measured inwards from the stroke's outer edge
    // (half the weight outside the frame's edge).
    const double inset = (band.from + band.to) / 2 * w - w / 2;
    const doc::Rect r{frame.bounds.left + inset, frame.bounds.top + inset, frame.bounds.right - inset,
                      frame.bounds.bottom - inset};
    // In a frame smaller than its stroke an inner band can turn inside out; it is left out while
    // the other bands are still drawn.
    if (r.Width() < 0 || r.Height() < 0) continue;
    cairo_set_line_width(cairo, (band.to - band.from) * w);
    RectPath(cairo, r);
    cairo_stroke(cairo);
  }
  cairo_restore(cairo);
}

void PageRenderer::DrawGraphic(cairo_t* cairo, int pageIndex, const doc::Frame& frame, const RenderOptions& options) {
  const doc::GraphicContent& graphic = *frame.graphic;
  const doc::Rect& b = frame.bounds;
  std::string error;
  const DecodedImage* image = nullptr;
  const std::string path = graphic.link.Resolve(fDocument.Folder()).string();
  // A link of format Other is still tried, leaving the decoder to say whether the file is a
  // picture.
  if (!doc::IsImageFormat(graphic.link.format) && graphic.link.format != doc::LinkFormat::Other) {
    error = "only PNG and JPEG pictures are drawn";
  } else {
    image = ImageOf(path, &error);
    // An embedded file's contents are not kept in the model: only a file at
    // the link's path can stand in for them.
    if (!image && graphic.link.embedded) error = "the picture is embedded and there is no file at its path";
  }
  // A zero scale must not go on to cairo_scale: the matrix could not be inverted, and cairo would
  // then ignore all later drawing on this context.
  if (!image || graphic.scaleX == 0 || graphic.scaleY == 0) {
    if (error.empty()) error = "the picture has no size";
    Report(pageIndex, frame.id, graphic.link.path + ": " + error);
    // A crossed frame stands for what cannot be shown.
    cairo_save(cairo);
    cairo_set_source_rgb(cairo, 0.45, 0.45, 0.45);
    cairo_set_line_width(cairo, HairlineWidth(cairo));
    RectPath(cairo, b);
    cairo_move_to(cairo, b.left, b.top);
    cairo_line_to(cairo, b.right, b.bottom);
    cairo_move_to(cairo, b.right, b.top);
    cairo_line_to(cairo, b.left, b.bottom);
    cairo_stroke(cairo);
    cairo_restore(cairo);
    return;
  }
  // Comes after the report above, so a missing picture is still recorded when its frame has no
  // area to show it in.
  if (b.Width() <= 0 || b.Height() <= 0) return;
  // The picture's size on the page, in points.
  const double sx = 72.0 / image->ppiX * graphic.scaleX / 100, sy = 72.0 / image->ppiY * graphic.scaleY / 100;
  const double width = image->pixelWidth * std::fabs(sx), height = image->pixelHeight * std::fabs(sy);
  cairo_surface_t* surface = image->surface.get();
  double pixelsX = image->pixelWidth, pixelsY = image->pixelHeight;
  if (options.maxImageResolution > 0) {
    // Pixels per inch as placed, the frame's own scale included.
    const double inchesX = width * std::fabs(frame.scaleX / 100) / 72, inchesY = height * std::fabs(frame.scaleY / 100) / 72;
    // 180 points are 2.5 inches, so a limit of 150 asks for 375 pixels. The options' own scale
    // plays no part in this.
    const int wantX = std::max(1, static_cast<int>(std::ceil(inchesX * options.maxImageResolution)));
    const int wantY = std::max(1, static_cast<int>(std::ceil(inchesY * options.maxImageResolution)));
    // Both sides must shrink, so a picture is never enlarged. If the smaller copy cannot be made,
    // the full one is drawn.
    if (wantX < image->pixelWidth && wantY < image->pixelHeight) {
      if (cairo_surface_t* smaller = Resampled(path, *image, wantX, wantY, options)) {
        surface = smaller;
        pixelsX = wantX;
        pixelsY = wantY;
      }
    }
  }
  cairo_save(cairo);
  RectPath(cairo, b);
  cairo_clip(cairo);
  // A mirrored picture is drawn backwards from its far edge, so it covers the same place as an
  // unmirrored one.
  cairo_translate(cairo, b.left + (sx < 0 ? width : 0), b.top + (sy < 0 ? height : 0));
  // Divides by the size of the surface in use, so the full picture and its reduced copy cover the
  // same area: 180 / 1500 or 180 / 375.
  cairo_scale(cairo, (sx < 0 ? -width : width) / pixelsX, (sy < 0 ? -height : height) / pixelsY);
  cairo_set_source_surface(cairo, surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
  cairo_rectangle(cairo, 0, 0, pixelsX, pixelsY);
  cairo_fill(cairo);
  cairo_restore(cairo);
}

void PageRenderer::DrawText(cairo_t* cairo, int pageIndex, const doc::Frame& frame, const RenderOptions& options) {
  // Composing covers the whole document, so it waits for the first text frame and is repeated only
  // when fTextChanged is set.
  if (!fText) {
    fText = std::make_unique<TextState>();
    fText->composer.Compose(fDocument);
  } else if (fTextChanged) {
    fText->composer.Compose(fDocument);
  }
  fTextChanged = false;
  const ComposedStory* story = fText->composer.StoryOf(frame.id);
  const ComposedFrame* composed = fText->composer.FrameOf(frame.id);
  if (!story || !composed) return;
  for (const FontFallback& fallback : story->fallbacks)
    Report(pageIndex, frame.id,
           fallback.font.DisplayName() +
               (fallback.substituteFile.empty() ? ": the font is missing and nothing can stand in for it"
                                                : ": the font is missing; drawn in " +
                                                      fallback.substituteFile.filename().string()));
  cairo_save(cairo);
  // Outlines at the positions composed, not fitted to the device's pixels:
  // the text is as wide on every device.
  cairo_font_options_t* fontOptions = cairo_font_options_create();
  cairo_font_options_set_hint_style(fontOptions, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(fontOptions, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cairo, fontOptions);
  cairo_font_options_destroy(fontOptions);
  std::vector<cairo_glyph_t> glyphs;
  // Drawing into a file that embeds fonts (PDF, PostScript, SVG).
  const cairo_surface_type_t target = cairo_surface_get_type(cairo_get_target(cairo));
  const bool toFile = target == CAIRO_SURFACE_TYPE_PDF || target == CAIRO_SURFACE_TYPE_PS ||
                      target == CAIRO_SURFACE_TYPE_SVG || target == CAIRO_SURFACE_TYPE_RECORDING;
  for (const ComposedLine& line : composed->lines) {
    for (const ComposedRun& run : line.runs) {
      if (run.glyphs.empty() || run.FontFile().empty()) continue;
      cairo_font_face_t* face = fText->faces.Face(run.FontFile(), run.FaceIndex());
      if (!face) continue;
      cairo_set_font_face(cairo, face);
      cairo_matrix_t matrix;
      // Size 12 with a horizontal scale of 80 gives glyphs 9.6 by 12. Only the shapes are scaled;
      // the composed positions are used unchanged.
      cairo_matrix_init_scale(&matrix, run.size * run.horizontalScale / 100, run.size * run.verticalScale / 100);
      cairo_set_font_matrix(cairo, &matrix);
      glyphs.clear();
      for (const ComposedGlyph& glyph : run.glyphs) glyphs.push_back({glyph.glyph, glyph.x, glyph.y});
      if (SetColor(cairo, run.Fill().color, run.Fill().tint)) {
        if (toFile && !fText->faces.EmbeddingPermitted(run.FontFile(), run.FaceIndex())) {
          // A font whose licence forbids embedding goes into the file as
          // outlines of its glyphs, not as a font.
          cairo_new_path(cairo);
          cairo_glyph_path(cairo, glyphs.data(), static_cast<int>(glyphs.size()));
          cairo_fill(cairo);
        } else {
          cairo_show_glyphs(cairo, glyphs.data(), static_cast<int>(glyphs.size()));
        }
      }
      // Stroked after the fill so that the inner half of the line lies over it. It does not depend
      // on the fill, so text with no usable fill colour can still be outlined.
      const std::optional<doc::Stroke>& stroke = run.Stroke();
      if (stroke && stroke->weight > 0 && SetColor(cairo, stroke->color, stroke->tint)) {
        cairo_new_path(cairo);
        cairo_glyph_path(cairo, glyphs.data(), static_cast<int>(glyphs.size()));
        cairo_set_line_width(cairo, stroke->weight);
        cairo_stroke(cairo);
      }
    }
  }
  cairo_restore(cairo);
  // Only the story's last frame carries the mark, and output limited to printable content leaves
  // it out.
  if (!options.printableOnly && story->IsOverset() && story->LastFrameId() == frame.id) {
    // The overset mark: a small red square with a plus in it, on the frame's
    // bottom right corner, the same size at every zoom.
    const double unit = HairlineWidth(cairo), size = 9 * unit;
    const double x = frame.bounds.right - size, y = frame.bounds.bottom - size;
    cairo_save(cairo);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_rectangle(cairo, x, y, size, size);
    // Keeps the square's path so that the stroke below outlines the same square.
    cairo_fill_preserve(cairo);
    cairo_set_source_rgb(cairo, 0.85, 0.1, 0.1);
    cairo_set_line_width(cairo, unit);
    cairo_stroke(cairo);
    cairo_move_to(cairo, x + size / 2, y + 2 * unit);
    cairo_line_to(cairo, x + size / 2, y + size - 2 * unit);
    cairo_move_to(cairo, x + 2 * unit, y + size / 2);
    cairo_line_to(cairo, x + size - 2 * unit, y + size / 2);
    cairo_stroke(cairo);
    cairo_restore(cairo);
  }
}

const DecodedImage* PageRenderer::ImageOf(const std::string& file, std::string* error) {
  auto found = fImages.find(file);
  if (found == fImages.end()) {
    auto entry = std::make_unique<ImageEntry>();
    ImageDecodeResult decoded = ImageCodec::Decode(file);
    entry->image = std::move(decoded.image);
    entry->error = decoded.error;
    if (entry->image && entry->image->jpeg) AttachJpeg(entry->image->surface.get(), entry->image->jpegBytes);
    // The entry is held by pointer and stays in the map, so the picture returned belongs to the
    // renderer and callers must not free it.
    found = fImages.emplace(file, std::move(entry)).first;
  }
  if (!found->second->image) *error = found->second->error;
  return found->second->image.get();
}

cairo_surface_t* PageRenderer::Resampled(const std::string& file, const DecodedImage& image, int width, int height,
                                         const RenderOptions& options) {
  const bool jpeg = options.imageCompression == ImageCompression::Jpeg && !image.hasAlpha;
  // The key holds all that shapes the copy. Copies without a JPEG form use 0, which the clamped
  // quality of 1 to 100 never reaches, so the two kinds are not mixed up.
  const auto key = std::make_tuple(file, width, height, jpeg ? std::clamp(options.jpegQuality, 1, 100) : 0);
  auto found = fResampled.find(key);
  if (found != fResampled.end()) return found->second.get();
  SurfacePtr smaller(cairo_image_surface_create(image.hasAlpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height));
  if (cairo_surface_status(smaller.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  cairo_t* paint = cairo_create(smaller.get());
  cairo_scale(paint, static_cast<double>(width) / image.pixelWidth, static_cast<double>(height) / image.pixelHeight);
  cairo_set_source_surface(paint, image.surface.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(paint), CAIRO_FILTER_BEST);
  // Copies colour and alpha as they are instead of blending them onto the new surface.
  cairo_set_operator(paint, CAIRO_OPERATOR_SOURCE);
  cairo_paint(paint);
  cairo_destroy(paint);
  // The encoder needs the finished pixels, so pending drawing is completed first.
  cairo_surface_flush(smaller.get());
  // If encoding fails the bytes are empty and nothing is attached; the reduced copy is kept and
  // drawn all the same.
  if (jpeg) AttachJpeg(smaller.get(), ImageCodec::EncodeJpeg(smaller.get(), options.jpegQuality));
  return fResampled.emplace(key, std::move(smaller)).first->second.get();
}

void PageRenderer::Report(int pageIndex, std::uint32_t frameId, std::string message) {
  // The set takes a copy of the message because the original is moved into the issue below.
  // Redrawing a page adds nothing new, but a master's frame is reported for each page it fails on.
  if (!fReported.emplace(pageIndex, frameId, message).second) return;
  fIssues.push_back({pageIndex, frameId, std::move(message)});
}

}  // namespace layoria::layout
