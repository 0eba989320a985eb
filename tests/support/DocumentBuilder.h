// A document for a test, made a step at a time. It starts as a new
// document: one letter page, one layer ("Layer 1"), the built-in swatches.
// Frames go on the last page added; the calls after a frame change that
// frame, and for a text frame its last run.
//
//   const std::filesystem::path file = testsupport::DocumentBuilder("brochure")
//       .Text(1, "Hello").Font("MissingSans").Overset("left over")
//       .AddPage(testsupport::kA4)
//       .Graphic(2, "Links/photo.png").Image(600, 400, 72).Scale(150)
//       .Save(fFolder.Path());                        // brochure.lydoc
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "layoria/doc/model/Document.h"

namespace testsupport {

namespace doc = layoria::doc;

constexpr doc::Size kLetter{612, 792};
constexpr doc::Size kA4{595.276, 841.89};

// The largest text size a document holds: one line of it is taller than a
// page.
constexpr double kLargestTextSize = 1296;

class DocumentBuilder {
public:
  // |name| is the document's name until it is saved ("brochure.lydoc").
  explicit DocumentBuilder(const std::string& name = "Untitled-1");

  // Pages. AddPage puts the page on a spread of its own; Pages adds letter
  // pages until there are |count|.
  DocumentBuilder& AddPage(doc::Size size = kLetter);
  DocumentBuilder& Pages(int count);

  // Frames on the last page. Each stands 50 points below the one before it
  // by its ID (IDs 0 to 13 fit a letter page) until Bounds says otherwise.
  // Text is one paragraph of one run in DejaVu Sans Book, 12 points.
  DocumentBuilder& Text(std::uint32_t id, const std::string& text);
  DocumentBuilder& Graphic(std::uint32_t id, const std::string& linkPath);
  DocumentBuilder& Shape(std::uint32_t id);

  // The last frame.
  DocumentBuilder& Name(const std::string& name);
  DocumentBuilder& Bounds(const doc::Rect& bounds);
  DocumentBuilder& Layer(const std::string& layer);

  // The last frame's text: the font and size of its last run; another run
  // in the last run's type (font, size, scaling, tracking, colour, language)
  // and nothing else of it; such a run that does not fit the frame (a
  // paragraph of its own at the largest size, kLargestTextSize, marked
  // overset); a link on the last run.
  DocumentBuilder& Font(const std::string& family, const std::string& style = "Regular");
  DocumentBuilder& Size(double points);
  DocumentBuilder& Run(const std::string& text);
  DocumentBuilder& Overset(const std::string& text);
  DocumentBuilder& Hyperlink(const std::string& url);

  // The last frame's placed file: the image facts recorded with its link,
  // and the scale the contents are placed at.
  DocumentBuilder& Image(int pixelWidth, int pixelHeight, double ppi,
                         doc::ImageColorSpace colorSpace = doc::ImageColorSpace::RGB);
  DocumentBuilder& Scale(double percent);

  // Everything else is set on the model directly.
  doc::Document& Document() { return fDocument; }
  doc::Page& LastPage() { return fDocument.pages.back(); }
  doc::Frame& LastFrame();
  doc::TextRun& LastRun();

  const doc::Document& Build() const { return fDocument; }
  // Writes |folder|/NAME (".lydoc" added when the name has none) as Layoria
  // saves it, the model's file and name following, and returns the file.
  // Throws when it cannot be written.
  std::filesystem::path Save(const std::filesystem::path& folder);

private:
  DocumentBuilder& AddFrame(std::uint32_t id, doc::FrameKind kind);

  doc::Document fDocument;
};

}  // namespace testsupport
