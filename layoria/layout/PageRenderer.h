// Draws the pages of a document with cairo: for the screen (the layout
// view), for PNG pictures and for PDF files (PdfPageWriter), with one set
// of rules.
//
// What is drawn, back to front: the paper, then the master's frames, then
// the page's own frames, each in its list order (the first is at the back).
// Hidden frames and frames on hidden layers are left out, and so are
// nonprinting frames and frames on layers that do not print when the
// options ask for output only. A frame paints its fill, its contents
// (a placed PNG or JPEG picture scaled by its placement scale from the
// frame's top-left corner and cropped to the frame; a picture that cannot
// be shown is drawn as a crossed frame; the composed text of a text frame,
// in the fonts the document names or those drawn in their place) and its
// stroke, centred on its edge, all under its rotation, scale and opacity.
// Colours go to RGB as ScreenColor describes. On screen (not for output) a
// text frame whose story does not fit shows the overset mark, a red square
// with a plus, at its bottom right.
//
// Coordinates: the area drawn (PageArea, SpreadArea) has its top-left
// corner at the cairo context's current origin, and one point is |scale|
// units of the context.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/model/Document.h"
#include "layoria/layout/ImageCodec.h"

typedef struct _cairo cairo_t;

namespace layoria::layout {

enum class ImageCompression {
  Lossless,  // pictures are kept losslessly (Flate in PDF)
  Jpeg,      // pictures without alpha are written as JPEG in PDF
};

struct RenderOptions {
  double scale = 1.0;           // context units per point
  bool guides = false;          // bleed and slug drawn as guides; the area grows to take them in
  bool printableOnly = false;   // output: leave out nonprinting frames and layers that do not print
  bool paper = true;            // fill the page (the trim box) with white paper first
  // Pictures whose resolution on the page is above this many pixels per
  // inch are resampled to it; 0 keeps every picture at its own resolution.
  double maxImageResolution = 0;
  ImageCompression imageCompression = ImageCompression::Lossless;
  int jpegQuality = 85;         // 1..100, for ImageCompression::Jpeg
};

// Something on a page that could not be drawn as the document says.
struct RenderIssue {
  int pageIndex = -1;
  std::uint32_t frameId = 0;
  std::string message;  // "Links/photo.png: no such file"
  bool operator==(const RenderIssue&) const = default;
};

class LAYORIA_API PageRenderer {
public:
  // The document must outlive the renderer. Decoded pictures are kept
  // between draws.
  explicit PageRenderer(const doc::Document& document);
  ~PageRenderer();
  PageRenderer(const PageRenderer&) = delete;
  PageRenderer& operator=(const PageRenderer&) = delete;

  const doc::Document& GetDocument() const { return fDocument; }
  int PageCount() const { return static_cast<int>(fDocument.pages.size()); }
  int SpreadCount() const { return static_cast<int>(fDocument.spreads.size()); }
  // The pages of a spread, in order.
  std::vector<int> PagesOfSpread(int spreadIndex) const;
  // Where a page lies in its spread: pages sit side by side, tops aligned,
  // the spread's first page at x 0.
  doc::Rect PageInSpread(int pageIndex) const;

  // What DrawPage covers, in the page's coordinates: the trim box, or with
  // guides the trim box grown by the bleed and the slug. Empty for a page
  // that does not exist.
  doc::Rect PageArea(int pageIndex, const RenderOptions& options) const;
  // What DrawSpread covers, in spread coordinates.
  doc::Rect SpreadArea(int spreadIndex, const RenderOptions& options) const;

  // False (nothing drawn) for a page or spread that does not exist. The
  // context's state is as it was afterwards.
  bool DrawPage(cairo_t* cairo, int pageIndex, const RenderOptions& options);
  bool DrawSpread(cairo_t* cairo, int spreadIndex, const RenderOptions& options);

  // The text is composed when first drawn, and again (only the stories
  // that changed) after this call: the document's text, frames or fonts
  // may have changed.
  void TextMayHaveChanged() { fTextChanged = true; }

  // What could not be drawn since the last ClearIssues, each once per frame
  // and page.
  const std::vector<RenderIssue>& Issues() const { return fIssues; }
  void ClearIssues() {
    fIssues.clear();
    fReported.clear();
  }

  // The frames drawn on a page (masters first), front-most last, as drawn
  // with |options|.
  std::vector<const doc::Frame*> DrawnFrames(int pageIndex, const RenderOptions& options) const;

private:
  struct ImageEntry;
  struct TextState;

  void DrawPageContents(cairo_t* cairo, int pageIndex, const RenderOptions& options);
  void DrawGuides(cairo_t* cairo, int pageIndex, const RenderOptions& options) const;
  void DrawFrame(cairo_t* cairo, int pageIndex, const doc::Frame& frame, const RenderOptions& options);
  void DrawGraphic(cairo_t* cairo, int pageIndex, const doc::Frame& frame, const RenderOptions& options);
  void DrawStroke(cairo_t* cairo, const doc::Frame& frame) const;
  void DrawText(cairo_t* cairo, int pageIndex, const doc::Frame& frame, const RenderOptions& options);
  bool SetColor(cairo_t* cairo, const std::string& swatch, double tint) const;
  void Report(int pageIndex, std::uint32_t frameId, std::string message);
  // The picture of a file (decoded once), or null with |error| set.
  const DecodedImage* ImageOf(const std::string& file, std::string* error);
  // The picture resampled to a pixel size (for output at a resolution).
  cairo_surface_t* Resampled(const std::string& file, const DecodedImage& image, int width, int height,
                             const RenderOptions& options);

  const doc::Document& fDocument;
  std::map<std::string, std::unique_ptr<ImageEntry>> fImages;  // by resolved path
  std::map<std::tuple<std::string, int, int, int>, SurfacePtr> fResampled;  // by path, size, JPEG quality
  std::vector<RenderIssue> fIssues;
  std::set<std::tuple<int, std::uint32_t, std::string>> fReported;
  std::unique_ptr<TextState> fText;  // made when the first text frame is drawn
  bool fTextChanged = false;
};

}  // namespace layoria::layout
