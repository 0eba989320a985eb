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
// The arguments after "edit".
int RunProfilesEdit(const GlobalOptions& globals, const std::vector<std::string>& args);
// Opens the document |file| in its window (the front one); false, with the
// reason on standard error, when it cannot be opened.
bool OpenDocumentWindow(const std::string& file);
// What the visible widgets of |view| show, as lines in reading order, each
// indented by how far from |area|'s reading edge it starts; "(off)" after a
// line whose widgets are all disabled.
void PrintShownLines(IControlView* view, const ZmRect& area, std::ostream& out);
}  // namespace layoria::app
