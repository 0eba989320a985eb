// Writes chosen pages of a document as a PDF file, through cairo's PDF
// surface and the page renderer: one PDF page per document page (or per
// spread), each as large as the area drawn (the trim box, or with guides
// the slug area). Fonts are embedded by cairo, but text in a font whose
// licence forbids embedding goes in as outlines. Only what prints is drawn.
// The file is written atomically: a failed write leaves no file behind and
// an existing one as it was.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/layout/PageRenderer.h"

namespace layoria::layout {

struct PdfOptions {
  // Pictures placed at a higher resolution are resampled to this many
  // pixels per inch; 0 keeps every picture at its own resolution.
  double imageResolution = 0;
  ImageCompression compression = ImageCompression::Lossless;
  int jpegQuality = 85;  // 1..100
  bool guides = false;   // bleed and slug guides, pages grown to the slug
  bool spreads = false;  // the indexes are spreads, each one PDF page
};

class LAYORIA_API PdfPageWriter {
public:
  // |indexes|: the pages (or spreads) in the order they are written; an
  // index out of range fails the whole write. False with |error| set on
  // failure. What could not be drawn (a missing picture) is added to
  // |issues| when given; it does not fail the write.
  static bool Write(const doc::Document& document, const std::vector<int>& indexes,
                    const std::filesystem::path& file, const PdfOptions& options, std::string* error,
                    std::vector<RenderIssue>* issues = nullptr);
  // The same with a renderer the caller keeps (its decoded pictures are
  // reused).
  static bool Write(PageRenderer& renderer, const std::vector<int>& indexes, const std::filesystem::path& file,
                    const PdfOptions& options, std::string* error, std::vector<RenderIssue>* issues = nullptr);
};

}  // namespace layoria::layout
