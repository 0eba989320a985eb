/*
 * Draws the requested pages or spreads in turn onto a cairo PDF surface that streams into a string
 * in memory, and hands that string to AtomicWrite only once cairo has reported no error. The
 * indexes are checked before anything is drawn. The overload taking a document makes a renderer
 * for that one call and passes it to the other, which does the work.
 */
#include "layoria/layout/PdfPageWriter.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include "layoria/core/AtomicWrite.h"

namespace layoria::layout {

namespace {

// Cairo may call this many times, also while the surface is being finished; |closure| is the
// string collecting the file and must outlive the surface.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool PdfPageWriter::Write(const doc::Document& document, const std::vector<int>& indexes,
                          const std::filesystem::path& file, const PdfOptions& options, std::string* error,
                          std::vector<RenderIssue>* issues) {
  PageRenderer renderer(document);
  return Write(renderer, indexes, file, options, error, issues);
}

bool PdfPageWriter::Write(PageRenderer& renderer, const std::vector<int>& indexes, const std::filesystem::path& file,
                          const PdfOptions& options, std::string* error, std::vector<RenderIssue>* issues) {
  auto fail = [&](const std::string& why) {
    if (error) *error = file.string() + ": " + why;
    return false;
  };
  if (indexes.empty()) return fail("no pages to write");
  const int count = options.spreads ? renderer.SpreadCount() : renderer.PageCount();
  // Indexes count from 0 and the message from 1: index 7 in a document of 5 pages gives "no page
  // 8". A spread without pages fails too.
  for (int index : indexes)
    if (index < 0 || index >= count || (options.spreads && renderer.PagesOfSpread(index).empty()))
      return fail((options.spreads ? "no spread " : "no page ") + std::to_string(index + 1));

  RenderOptions render;
  render.guides = options.guides;
  render.printableOnly = true;
  render.maxImageResolution = options.imageResolution > 0 ? options.imageResolution : 0;
  render.imageCompression = options.compression;
  render.jpegQuality = options.jpegQuality;
  auto areaOf = [&](int index) {
    return options.spreads ? renderer.SpreadArea(index, render) : renderer.PageArea(index, render);
  };

  std::string bytes;
  const doc::Rect first = areaOf(indexes.front());
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, first.Width(), first.Height());
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    const std::string why = cairo_status_to_string(cairo_surface_status(surface));
    cairo_surface_destroy(surface);
    return fail(why);
  }
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Layoria");
  if (!renderer.GetDocument().name.empty())
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, renderer.GetDocument().name.c_str());
  // A renderer the caller keeps may hold issues from earlier work; only those added from here on
  // are passed on.
  const std::size_t issuesBefore = renderer.Issues().size();
  cairo_t* cairo = cairo_create(surface);
  for (int index : indexes) {
    const doc::Rect area = areaOf(index);
    // Pages may differ in size, and cairo takes a new size only before anything is drawn on the
    // current page.
    cairo_pdf_surface_set_size(surface, area.Width(), area.Height());
    if (options.spreads)
      renderer.DrawSpread(cairo, index, render);
    else
      renderer.DrawPage(cairo, index, render);
    cairo_show_page(cairo);
  }
  // A cairo context keeps its first error and ignores later drawing, so one look after the loop
  // covers all the pages.
  const cairo_status_t drawn = cairo_status(cairo);
  cairo_destroy(cairo);
  // Finishing writes the rest of the PDF into |bytes| and can itself fail, so its status is read
  // before the surface is destroyed.
  cairo_surface_finish(surface);
  const cairo_status_t finished = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (issues)
    issues->insert(issues->end(), renderer.Issues().begin() + static_cast<std::ptrdiff_t>(issuesBefore),
                   renderer.Issues().end());
  if (drawn != CAIRO_STATUS_SUCCESS) return fail(cairo_status_to_string(drawn));
  if (finished != CAIRO_STATUS_SUCCESS) return fail(cairo_status_to_string(finished));
  std::string writeError;
  if (!AtomicWrite::WriteFile(file.string(), bytes, &writeError)) {
    if (error) *error = writeError;
    return false;
  }
  return true;
}

}  // namespace layoria::layout
