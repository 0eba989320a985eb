/*
 * Shows the profiles dialog once without a person at it: starts the host, opens the named document
 * if there is one, and lets a callback read the dialog and close it. RunProfilesDialog registers
 * that callback with the dialog driver before it opens the dialog, because the callback holds the
 * only Close call here and WaitForDialog comes right after. Print reads the widgets inside the
 * callback, while the dialog is up, and the result of the picture comes back through a captured
 * local.
 */
#include "layoria/app/commands/ProfilesDialog.h"

#include <iostream>
#include <string>

#include "host/core/IObjectModel.h"
#include "host/ui/IBoolData.h"
#include "host/ui/IControlView.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/IWindow.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/dialog/IDialog.h"
#include "host/ui/dialog/IDialogCreator.h"
#include "host/ui/dialog/IDialogDriver.h"
#include "host/ui/tree/IListBoxController.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "layoria/app/HostRun.h"
#include "layoria/app/commands/ProfilesEdit.h"

namespace layoria::app {
namespace {
// The plug-in's profiles dialog, as its resources name it.
constexpr PluginID kPrelumenPlugIn = 0x9C01;
constexpr ClassID kProfileDlgCreatorBoss = 0x20C13;
constexpr RsrcID kProfileDlgView = 5000;
constexpr WidgetID kProfileListWID = 0x20B0D;
constexpr WidgetID kNameWID = 0x20B1A;
constexpr WidgetID kEmbeddedSelectedWID = 0x20B4B;
constexpr WidgetID kEmbeddedCaptionWID = 0x20B08;
constexpr WidgetID kEmbeddedNameWID = 0x20B09;

// A missing widget and an empty one both give an empty string, so callers need only one test to
// leave a line out.
std::string Shown(const IZmUnknown* panel, WidgetID widgetID) {
  InterfacePtr<ITextControlData> text(
      static_cast<ITextControlData*>(WidgetUtils::QueryNestedWidget(panel, widgetID, IID_ITEXTCONTROLDATA)));
  if (!text) return std::string();
  ZmString shown = text->GetString();
  shown.Translate();
  return shown.GetUTF8String();
}

// The dialog as its user reads it: the profiles ("> " before the selected
// one, "_" around the embedded one, which the list underlines), the name
// box and the embedded-profile labels.
void Print(IDialog* dialog, std::ostream& out) {
  IControlView* panel = dialog->GetDialogPanel();
  InterfacePtr<IControlView> list(
      static_cast<IControlView*>(WidgetUtils::QueryNestedWidget(panel, kProfileListWID, IID_ICONTROLVIEW)));
  InterfacePtr<IStringListControlData> items(list, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IListBoxController> selection(list, IID_ILISTBOXCONTROLLER);
  InterfacePtr<ITreeViewMgr> rows(list, IID_ITREEVIEWMGR);
  out << "Profiles:\n";
  // Without list data only the heading is printed; a missing selection or tree interface costs
  // just its own mark.
  for (int32 i = 0; items && i < items->Length(); ++i) {
    bool embedded = false;
    // The item index doubles as the row index, so it is checked against the displayed rows, which
    // may be fewer than the items.
    if (rows && i < rows->GetNumDisplayedNodes()) {
      rows->ScrollToNode(rows->GetNthDisplayedNode(i), ITreeViewMgr::kScrollIntoView);
      IControlView* row = rows->GetNodeWidget(rows->GetNthDisplayedNode(i));
      InterfacePtr<IBoolData> mark(row, IID_IBOOLDATA);
      embedded = mark && mark->GetBool();
    }
    ZmString name = items->GetString(i);
    name.Translate();
    const std::string text = embedded ? "_" + name.GetUTF8String() + "_" : name.GetUTF8String();
    out << (selection && selection->IsSelected(i) ? "> " : "  ") << text << "\n";
  }
  // The loop has scrolled down through the list; going back to the first row makes the picture,
  // taken after Print, start at the top.
  if (rows && rows->GetNumDisplayedNodes() > 0)
    rows->ScrollToNode(rows->GetNthDisplayedNode(0), ITreeViewMgr::kScrollToTop);
  out << "Name: " << Shown(panel, kNameWID) << "\n";
  if (const std::string note = Shown(panel, kEmbeddedSelectedWID); !note.empty()) out << "  " << note << "\n";
  const std::string caption = Shown(panel, kEmbeddedCaptionWID);
  // The embedded name depends on its caption: with an empty caption the name is not printed
  // either.
  if (!caption.empty()) out << caption << " " << Shown(panel, kEmbeddedNameWID) << "\n";
}
}  // namespace

int RunProfilesDialog(const GlobalOptions& globals, const WindowArguments& arguments) {
  const std::string& document = arguments.fDocument;
  const std::string& png = arguments.fPng;
  const GlobalOptions options = arguments.Apply(globals);

  // Declared before the interface pointers, so it is destroyed after them and the host outlives
  // what they refer to.
  auto application = HostRun::Start(options);
  if (!application || (!document.empty() && !OpenDocumentWindow(document))) return kExitFailure;
  InterfacePtr<IDialogCreator> creator(CreateObject2<IDialogCreator>(kProfileDlgCreatorBoss));
  InterfacePtr<IDialog> dialog(creator ? creator->CreateDialog() : nullptr);
  InterfacePtr<IDialogDriver> driver(DialogDriverUtils::QueryDialogDriver());
  if (!dialog || !driver) {
    std::cerr << "layoria: the profiles dialog cannot be opened (is the plug-in loaded?)\n";
    return kExitFailure;
  }
  // Starts true so that a run without --png counts as a success. The callback captures it by
  // reference and it is read only after WaitForDialog.
  bool pictured = true;
  driver->OnDialog(
      kProfileDlgView,
      [&](IDialog* shown) {
        Print(shown, std::cout);
        if (!png.empty()) {
          InterfacePtr<IUIDriver> ui(QueryUIDriver());
          pictured = ui && ui->TakePicture(png);
        }
        // Nothing is changed: the dialog closes as cancelled.
        shown->Close();
      },
      kPrelumenPlugIn);
  dialog->Open();
  dialog->WaitForDialog();
  if (!pictured) {
    std::cerr << "layoria: " << png << ": the picture cannot be written\n";
    return kExitFailure;
  }
  return kExitSuccess;
}

}  // namespace layoria::app
