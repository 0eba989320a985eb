/*
 * Shows the plug-in's rules tree in a window of its own and turns each displayed row into lines of
 * text, with a picture on request. RunProfilesEdit builds, lays out and expands the tree, then
 * hands its rows one at a time to PrintRow; CollectPieces gathers a row's visible widgets and
 * Piece words each of them. Text lines are derived from widget positions, so layout has to be
 * finished before a row is printed. The window options, the opening of a document and the line
 * printer are also offered to other commands.
 */
#include "layoria/app/commands/ProfilesEdit.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "host/core/CmdUtils.h"
#include "host/core/ICommand.h"
#include "host/core/LYFile.h"
#include "host/core/LocaleSetting.h"
#include "host/core/Utils.h"
#include "host/doc/IDocumentCmdUtils.h"
#include "host/ui/IControlView.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IEditBoxAttributes.h"
#include "host/ui/IInLineEditController.h"
#include "host/ui/IInLineEditWidgetAttributes.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/IWindow.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/WindowUtils.h"
#include "host/ui/dialog/IDialogLayoutUtils.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "layoria/app/HostRun.h"
#include "layoria/ui/ViewFactory.h"

namespace layoria::app {
namespace {
// The plug-in's rules tree on its own, as its resources name it.
constexpr PluginID kPrelumenPlugIn = 0x9C01;
constexpr RsrcID kRulesTreeView = 5010;
constexpr WidgetID kRulesTreeWID = 0x20B13;

// An in-line field whose value is typed into an edit box: shown as one.
bool IsInLineEditBox(IControlView* widget) {
  InterfacePtr<IInLineEditController> field(widget, IID_IINLINEEDITCONTROLLER);
  InterfacePtr<IInLineEditWidgetAttributes> widgets(widget, IID_IINLINEEDITWIDGETATTRIBUTES);
  return field && widgets && widgets->GetEditingWidgetClass() == kEditBoxWidgetBoss;
}

// An in-line field that holds items of its own: a choice, shown as its item.
bool IsInLineChoice(IControlView* widget) {
  InterfacePtr<IInLineEditController> field(widget, IID_IINLINEEDITCONTROLLER);
  InterfacePtr<IStringListControlData> items(widget, IID_ISTRINGLISTCONTROLDATA);
  return field && items;
}

// What a widget shows: a box's state, a value's text, a choice.
std::string Piece(IControlView* widget) {
  // The kinds are tried from the most specific to the plainest, as one widget can carry several of
  // these interfaces. Drop-down lists, in-line choices and edit boxes return at once; what remains
  // is a check box, a plain text or both, so a ticked box labelled "Bleed" gives "[x] Bleed". A
  // widget with neither state nor text gives an empty string, which CollectPieces drops.
  InterfacePtr<ITriStateControlData> box(widget, IID_ITRISTATECONTROLDATA);
  InterfacePtr<ITextControlData> text(widget, IID_ITEXTCONTROLDATA);
  InterfacePtr<IDropDownListController> choice(widget, IID_IDROPDOWNLISTCONTROLLER);
  InterfacePtr<IStringListControlData> items(widget, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IEditBoxAttributes> edit(widget, IID_IEDITBOXATTRIBUTES);
  ZmString shown = text ? text->GetString() : ZmString();
  shown.Translate();
  std::string piece;
  if (box) piece = box->IsSelected() ? "[x]" : box->IsUnknown() ? "[-]" : "[ ]";
  if (choice && items) {
    ZmString item = items->GetString(choice->GetSelected());
    item.Translate();
    return "<" + item.GetUTF8String() + ">";
  }
  if (IsInLineChoice(widget)) return "<" + shown.GetUTF8String() + ">";
  if (edit || IsInLineEditBox(widget)) return "[" + shown.GetUTF8String() + "]";
  if (!shown.empty()) piece += (piece.empty() ? "" : " ") + shown.GetUTF8String();
  return piece;
}

// One printed piece: fBox places it in a line and in the indent, and fEnabled decides whether its
// line is marked as off.
struct Shown {
  ZmRect fBox;
  std::string fText;
  bool fEnabled;
};

// The visible widgets of |view| that show something, leaves first found.
void CollectPieces(IControlView* view, std::vector<Shown>& pieces) {
  InterfacePtr<IPanelControlData> children(view, IID_IPANELCONTROLDATA);
  // These widgets count as one piece even when they have children; otherwise the parts they are
  // built from would be printed separately beside or instead of their value.
  const bool isBox = InterfacePtr<ITriStateControlData>(view, IID_ITRISTATECONTROLDATA) ||
                     InterfacePtr<IDropDownListController>(view, IID_IDROPDOWNLISTCONTROLLER) ||
                     IsInLineEditBox(view) || IsInLineChoice(view);
  if (children && children->Length() > 0 && !isBox) {
    for (int32 i = 0; i < children->Length(); ++i) {
      IControlView* child = children->GetWidget(i);
      // A hidden child takes everything beneath it out of the output. The view passed in first is
      // not tested itself.
      if (child && child->IsVisible()) CollectPieces(child, pieces);
    }
    return;
  }
  const std::string text = Piece(view);
  if (!text.empty()) pieces.push_back({view->GetBBox(), text, WidgetUtils::IsEnabledInHierarchy(view)});
}

// A row as lines of what it shows, in reading order, each line indented by
// how far from the tree's reading edge it starts (a space for 8 points).
void PrintRow(IControlView* row, const ZmRect& tree, std::ostream& out) {
  std::vector<Shown> pieces;
  CollectPieces(row, pieces);
  const bool rtl = LocaleSetting::IsRightToLeft();
  // Tops at most 4 points apart count as the same height, so a label and a slightly lower field
  // are ordered across the row and not by height.
  std::stable_sort(pieces.begin(), pieces.end(), [&](const Shown& a, const Shown& b) {
    if (std::fabs(a.fBox.Top() - b.fBox.Top()) > 4.0) return a.fBox.Top() < b.fBox.Top();
    return rtl ? a.fBox.Right() > b.fBox.Right() : a.fBox.Left() < b.fBox.Left();
  });
  // The inner loop does the advancing. It takes at least one piece each time, since the first
  // piece is at distance 0 from its own top, so the outer loop ends.
  for (std::size_t i = 0; i < pieces.size();) {
    // The distance is measured from the first piece of the line, not from the neighbour: tops of
    // 100, 103 and 105 in that order give two lines, the last starting at 105.
    const ZmReal top = pieces[i].fBox.Top();
    const ZmReal in = rtl ? tree.Right() - pieces[i].fBox.Right() : pieces[i].fBox.Left() - tree.Left();
    // The fraction is cut off: a start 20 points in gives 2 spaces. A piece that begins outside
    // the tree's edge would give a negative count, which must not reach the unsigned conversion,
    // hence the 0.
    std::string line(static_cast<std::size_t>(std::max(0.0, in) / 8.0), ' ');
    bool enabled = false;
    for (bool first = true; i < pieces.size() && std::fabs(pieces[i].fBox.Top() - top) <= 4.0; ++i, first = false) {
      line += (first ? "" : "  ") + pieces[i].fText;
      // One enabled piece is enough to keep the line from being marked "(off)".
      enabled = enabled || pieces[i].fEnabled;
    }
    out << line << (enabled ? "" : "  (off)") << "\n";
  }
}
}  // namespace

// Reports its own failure, so callers just return their exit status. A command that cannot be
// created and one that fails give the same message.
bool OpenDocumentWindow(const std::string& file) {
  Utils<IDocumentCmdUtils> commands;
  InterfacePtr<ICommand> open(commands ? commands->CreateOpenDocCommand(LYFile(file), kSuppressUI) : nullptr);
  if (!open || CmdUtils::ProcessCommand(open.get()) != kSuccess) {
    std::cerr << "layoria: " << file << ": the document cannot be opened\n";
    return false;
  }
  return true;
}

void PrintShownLines(IControlView* view, const ZmRect& area, std::ostream& out) { PrintRow(view, area, out); }

// CLI11 keeps references to the three fields, so this object must stay in place until parsing is
// over.
void WindowArguments::Declare(CLI::App& app, const std::string& what) {
  app.add_option("--doc", fDocument, "open the document FILE first, its window in front")->type_name("FILE");
  app.add_option("--png", fPng, "write a picture of " + what)->type_name("OUT");
  app.add_flag("--rtl", fRtl, "right to left (Hebrew)");
}

// Works on a copy, and --rtl replaces whatever locale the global options already had.
GlobalOptions WindowArguments::Apply(const GlobalOptions& globals) const {
  GlobalOptions options = globals;
  if (fRtl) options.fLocale = "he_IL";
  return options;
}

int RunProfilesEdit(const GlobalOptions& globals, const WindowArguments& arguments, bool expandAll) {
  const std::string& document = arguments.fDocument;
  const std::string& png = arguments.fPng;
  const GlobalOptions options = arguments.Apply(globals);

  auto application = HostRun::Start(options);
  if (!application) return kExitFailure;
  if (!document.empty() && !OpenDocumentWindow(document)) return kExitFailure;
  std::string error;
  InterfacePtr<IControlView> content =
      ViewFactory::CreateView(kPrelumenPlugIn, kRulesTreeView, LocaleSetting::GetLocale().GetCode(), &error);
  // Laid out for the user's reading direction, as the profiles dialog is.
  Utils<IDialogLayoutUtils> layout;
  // Must come before the window opens and before any row is read, because PrintRow takes order and
  // indent from the widgets' boxes.
  if (content && layout && layout->NeedsLayoutAdjustment(content.get())) layout->AdjustLayout(content.get());
  InterfacePtr<IPanelControlData> widgets(content, IID_IPANELCONTROLDATA);
  IControlView* tree = widgets ? widgets->FindWidget(kRulesTreeWID) : nullptr;
  InterfacePtr<ITreeViewMgr> treeMgr(tree, IID_ITREEVIEWMGR);
  // One test for several failures: no view, no tree widget in it, or a widget that is not a tree.
  // Only some of them may leave text in error, so it is added when there is some.
  if (!treeMgr) {
    std::cerr << "layoria: the rules tree cannot be shown" << (error.empty() ? "" : ": " + error) << "\n";
    return kExitFailure;
  }
  InterfacePtr<IWindow> window(WindowUtils::CreateWindowForView(content.get(), ZmString("kProfileDlgRulesTreeTitle")));
  // The window is optional for the text: if none could be made, the rows are still printed.
  if (window) window->Open();
  // The number of rows is asked for again on each pass, so rows that an expansion adds further
  // down are reached and expanded in turn, down to the deepest level.
  if (expandAll)
    for (int32 i = 0; i < treeMgr->GetNumDisplayedNodes(); ++i)
      treeMgr->ExpandNode(treeMgr->GetNthDisplayedNode(i), true);

  // Printing is a second pass, after all expansion, so the rows no longer shift while they are
  // read.
  for (int32 i = 0; i < treeMgr->GetNumDisplayedNodes(); ++i) {
    const NodeID node = treeMgr->GetNthDisplayedNode(i);
    treeMgr->ScrollToNode(node, ITreeViewMgr::kScrollIntoView);
    if (IControlView* row = treeMgr->GetNodeWidget(node)) PrintRow(row, tree->GetBBox(), std::cout);
  }
  // Undoes the scrolling of the loop above, so that the picture begins with the first row.
  if (treeMgr->GetNumDisplayedNodes() > 0)
    treeMgr->ScrollToNode(treeMgr->GetNthDisplayedNode(0), ITreeViewMgr::kScrollToTop);

  // By now the text is already out; a failed picture changes only the exit status and adds a
  // message.
  if (!png.empty()) {
    InterfacePtr<IUIDriver> driver(QueryUIDriver());
    if (window) window->BringToFront();
    if (!driver || !driver->TakePicture(png)) {
      std::cerr << "layoria: " << png << ": the picture cannot be written\n";
      return kExitFailure;
    }
  }
  return kExitSuccess;
}

}  // namespace layoria::app
