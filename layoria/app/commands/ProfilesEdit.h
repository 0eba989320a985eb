// layoria profiles edit: the rules tree of the profiles dialog for the
// working profile, printed as its user reads it and pictured; and what the
// commands that show the plug-in's views share.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "host/core/ZmRect.h"
#include "layoria/app/AppCommand.h"

class IControlView;

namespace layoria::app {
// The options of the commands that open a view in a window: the document
// in front, a picture, right to left.
struct WindowArguments {
  std::string fDocument;  // --doc FILE
  std::string fPng;       // --png OUT
  bool fRtl = false;      // --rtl
  // Declares them on |app|; |what| is what the picture shows.
  void Declare(CLI::App& app, const std::string& what);
  // |globals| with the locale --rtl asks for.
  GlobalOptions Apply(const GlobalOptions& globals) const;
};

// profiles edit, with --expand all when |expandAll|.
int RunProfilesEdit(const GlobalOptions& globals, const WindowArguments& arguments, bool expandAll);
// Opens the document |file| in its window (the front one); false, with the
// reason on standard error, when it cannot be opened.
bool OpenDocumentWindow(const std::string& file);
// What the visible widgets of |view| show, as lines in reading order, each
// indented by how far from |area|'s reading edge it starts; "(off)" after a
// line whose widgets are all disabled.
void PrintShownLines(IControlView* view, const ZmRect& area, std::ostream& out);
}  // namespace layoria::app
