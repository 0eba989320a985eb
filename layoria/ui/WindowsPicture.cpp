/*
 * Composes the pictures of several windows into one image and writes it as a PNG. WriteOpenWindows
 * picks and orders the windows from WindowList, and Write lays them out: the first on the left,
 * the rest stacked in a column to its right. Sizes are in picture pixels.
 */
#include "layoria/ui/WindowsPicture.h"

#include <cairo.h>

#include <algorithm>

#include "host/ui/panel/IDocumentWindow.h"
#include "layoria/ui/Window.h"
#include "layoria/ui/WindowList.h"
#include "layoria/ui/graphics/CairoGraphicsPort.h"

namespace layoria {

namespace {

// Paints a window's picture with its top-left corner at (x, y).
void Paint(cairo_t* cairo, const CairoGraphicsPort& picture, int x, int y) {
  // The surface wraps the picture's own pixels without copying them, so the picture must outlive
  // the painting. It serves only as a source, hence the const_cast.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      const_cast<unsigned char*>(picture.GetData()), CAIRO_FORMAT_ARGB32, picture.GetPixelWidth(),
      picture.GetPixelHeight(), picture.GetStride());
  cairo_set_source_surface(cairo, surface, x, y);
  cairo_paint(cairo);
  cairo_surface_destroy(surface);
}

}  // namespace

bool WindowsPicture::Write(const std::vector<Window*>& windows, const std::string& path, std::string* error) {
  if (windows.empty() || !windows.front()) {
    if (error) *error = path + ": no window is open";
    return false;
  }
  const CairoGraphicsPort& first = windows.front()->UpdatedPicture();
  int columnWidth = 0, columnHeight = 0;
  for (std::size_t i = 1; i < windows.size(); ++i) {
    const CairoGraphicsPort& picture = windows[i]->UpdatedPicture();
    columnWidth = std::max(columnWidth, picture.GetPixelWidth());
    columnHeight += picture.GetPixelHeight() + (i > 1 ? kGap : 0);
  }
  // With a first window of 800x600 and others of 200x300 and 240x250, the column is 240 wide and
  // 300 + 12 + 250 = 562 high, so the image is 12 + 800 + 12 + 240 + 12 = 1076 by 12 + 600 + 12 =
  // 624. A lone window adds no column and no gap for one.
  const int width = kGap + first.GetPixelWidth() + (columnWidth > 0 ? kGap + columnWidth : 0) + kGap;
  const int height = kGap + std::max(first.GetPixelHeight(), columnHeight) + kGap;
  CairoGraphicsPort desktop(width, height);
  desktop.setrgbcolor(0.42, 0.45, 0.50);
  desktop.rectfill(0, 0, width, height);
  desktop.DrawWithCairo([&](cairo_t* cairo) {
    // Each picture was brought up to date above; taking it again draws nothing new.
    Paint(cairo, windows.front()->UpdatedPicture(), kGap, kGap);
    int y = kGap;
    for (std::size_t i = 1; i < windows.size(); ++i) {
      const CairoGraphicsPort& picture = windows[i]->UpdatedPicture();
      Paint(cairo, picture, 2 * kGap + first.GetPixelWidth(), y);
      y += picture.GetPixelHeight() + kGap;
    }
  });
  return desktop.WritePNG(path, error);
}

bool WindowsPicture::WriteOpenWindows(const std::string& path, std::string* error) {
  Window* document = nullptr;  // the front one: the other document windows lie behind it
  std::vector<Window*> windows;
  for (const InterfacePtr<IWindow>& window : WindowList::All()) {
    Window* w = Window::From(window.get());
    if (!w || !w->IsOpen()) continue;
    if (InterfacePtr<IDocumentWindow> parts(window, IID_IDOCUMENTWINDOW); !parts)
      windows.push_back(w);
    else if (!document)
      document = w;
  }
  // Without a document window, the front-most other window takes the left place.
  if (document) windows.insert(windows.begin(), document);
  return Write(windows, path, error);
}

}  // namespace layoria
