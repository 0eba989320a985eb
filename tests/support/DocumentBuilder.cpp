/*
 * Builds a document model in memory by chained calls and writes it to disk at the end. There is no
 * cursor: the page, frame and run that a call changes are looked up anew as the last ones, through
 * LastPage, LastFrame and LastRun, so the order of calls decides what is changed. A call that
 * needs a frame, text or placed file and finds none throws std::logic_error.
 */
#include "tests/support/DocumentBuilder.h"

#include <stdexcept>

#include "layoria/doc/DocumentFile.h"

namespace testsupport {

DocumentBuilder::DocumentBuilder(const std::string& name) : fDocument(doc::Document::NewDefault(name)) {}

DocumentBuilder& DocumentBuilder::AddPage(doc::Size size) {
  doc::Page page;
  page.size = size;
  // The spread count is read before the new spread is added, so it is the index that spread will
  // get: with the first page's spread in place, the second page gets 1.
  page.spread = static_cast<int>(fDocument.spreads.size());
  fDocument.spreads.push_back(doc::Spread{});
  fDocument.pages.push_back(page);
  return *this;
}

// Counts the pages already there, the first one included, so Pages(3) on a new document adds two.
// It takes no page away when there are more.
DocumentBuilder& DocumentBuilder::Pages(int count) {
  while (static_cast<int>(fDocument.pages.size()) < count) AddPage();
  return *this;
}

DocumentBuilder& DocumentBuilder::AddFrame(std::uint32_t id, doc::FrameKind kind) {
  doc::Frame frame;
  frame.id = id;
  frame.kind = kind;
  frame.layer = fDocument.layers.front().name;
  // ID 3 gives a top of 36 + 150 = 186 and a bottom of 230. The remainder brings ID 14 back to 36,
  // on top of ID 0.
  const double top = 36 + (id % 14) * 50.0;
  frame.bounds = {36, top, 300, top + 44};
  LastPage().frames.push_back(frame);
  return *this;
}

DocumentBuilder& DocumentBuilder::Text(std::uint32_t id, const std::string& text) {
  AddFrame(id, doc::FrameKind::Text);
  doc::TextRun run;
  run.text = text;
  run.font = {"DejaVu Sans", "Book"};
  doc::Paragraph paragraph;
  paragraph.runs.push_back(run);
  doc::TextContent content;
  content.paragraphs.push_back(paragraph);
  LastFrame().text = content;
  return *this;
}

DocumentBuilder& DocumentBuilder::Graphic(std::uint32_t id, const std::string& linkPath) {
  AddFrame(id, doc::FrameKind::Graphic);
  doc::GraphicContent graphic;
  graphic.link.path = linkPath;
  graphic.link.format = doc::FormatForPath(linkPath);
  LastFrame().graphic = graphic;
  return *this;
}

DocumentBuilder& DocumentBuilder::Shape(std::uint32_t id) { return AddFrame(id, doc::FrameKind::Shape); }

doc::Frame& DocumentBuilder::LastFrame() {
  // Only the last page is searched, so after AddPage the frames of the page before can no longer
  // be reached this way.
  if (LastPage().frames.empty()) throw std::logic_error("the document builder has no frame on its last page yet");
  return LastPage().frames.back();
}

doc::TextRun& DocumentBuilder::LastRun() {
  doc::Frame& frame = LastFrame();
  if (!frame.text) throw std::logic_error("frame " + std::to_string(frame.id) + " has no text");
  // Needs a paragraph and a run to be there, which Text makes and Overset keeps.
  return frame.text->paragraphs.back().runs.back();
}

DocumentBuilder& DocumentBuilder::Name(const std::string& name) {
  LastFrame().name = name;
  return *this;
}

DocumentBuilder& DocumentBuilder::Bounds(const doc::Rect& bounds) {
  LastFrame().bounds = bounds;
  return *this;
}

DocumentBuilder& DocumentBuilder::Layer(const std::string& layer) {
  LastFrame().layer = layer;
  return *this;
}

DocumentBuilder& DocumentBuilder::Font(const std::string& family, const std::string& style) {
  LastRun().font = {family, style};
  return *this;
}

DocumentBuilder& DocumentBuilder::Size(double points) {
  LastRun().size = points;
  return *this;
}

DocumentBuilder& DocumentBuilder::Run(const std::string& text) {
  // This reference points into the vector that grows below, so it must not be used after the
  // push_back. The hyperlink and the overset flag are not copied.
  const doc::TextRun& last = LastRun();
  doc::TextRun run;
  run.text = text;
  run.font = last.font;
  run.size = last.size;
  run.horizontalScale = last.horizontalScale;
  run.verticalScale = last.verticalScale;
  run.tracking = last.tracking;
  run.fill = last.fill;
  run.stroke = last.stroke;
  run.language = last.language;
  LastFrame().text->paragraphs.back().runs.push_back(run);
  return *this;
}

DocumentBuilder& DocumentBuilder::Overset(const std::string& text) {
  // A paragraph of its own at the largest size there is: no frame on a page
  // has room for one line of it.
  Run(text);
  doc::Paragraph& paragraph = LastFrame().text->paragraphs.back();
  doc::Paragraph left;
  // The run that Run appended moves to the new paragraph, which leaves the earlier runs as they
  // were. It is then the last run, so a Size call after Overset would replace kLargestTextSize.
  left.runs.push_back(paragraph.runs.back());
  paragraph.runs.pop_back();
  left.runs.back().size = kLargestTextSize;
  left.runs.back().overset = true;
  LastFrame().text->paragraphs.push_back(left);
  return *this;
}

DocumentBuilder& DocumentBuilder::Hyperlink(const std::string& url) {
  LastRun().hyperlink = doc::Hyperlink{url};
  return *this;
}

DocumentBuilder& DocumentBuilder::Image(int pixelWidth, int pixelHeight, double ppi, doc::ImageColorSpace colorSpace) {
  doc::Frame& frame = LastFrame();
  if (!frame.graphic) throw std::logic_error("frame " + std::to_string(frame.id) + " has no placed file");
  doc::ImageFacts facts;
  facts.pixelWidth = pixelWidth;
  facts.pixelHeight = pixelHeight;
  facts.ppiX = facts.ppiY = ppi;
  facts.colorSpace = colorSpace;
  frame.graphic->link.recordedImage = facts;
  return *this;
}

DocumentBuilder& DocumentBuilder::Scale(double percent) {
  doc::Frame& frame = LastFrame();
  if (!frame.graphic) throw std::logic_error("frame " + std::to_string(frame.id) + " has no placed file");
  frame.graphic->scaleX = frame.graphic->scaleY = percent;
  return *this;
}

std::filesystem::path DocumentBuilder::Save(const std::filesystem::path& folder) {
  std::filesystem::path file = std::filesystem::absolute(folder / fDocument.name);
  // Appends instead of replacing, so that a name with a dot keeps it: "v1.2" becomes "v1.2.lydoc".
  if (file.extension() != ".lydoc") file += ".lydoc";
  std::filesystem::create_directories(folder);
  doc::DocumentFile::Save(fDocument, file);
  return file;
}

}  // namespace testsupport
