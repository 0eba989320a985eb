/*
 * Provides the base behaviour of a dialog's controller: entry points for its life from
 * initialising to closing, and helpers that read and write the panel's widgets by ID. The entry
 * points pass on to field methods whose bodies here are empty defaults for a dialog's own
 * controller to replace. The helpers find the widget through FindWidget, and those that deal with
 * its data then query the interface they need. A missing widget or interface raises an assertion,
 * after which setters do nothing and getters return a neutral value.
 */
#include "host/ui/dialog/CDialogController.h"

#include <cmath>
#include <sstream>

#include "host/core/DebugAssert.h"
#include "host/doc/IActiveContext.h"
#include "host/ui/IControlView.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/IWindow.h"
#include "host/ui/WindowUtils.h"
#include "host/ui/dialog/IDialog.h"

CDialogController::CDialogController(IZmUnknown* boss) : CZmUnknown<IDialogController>(boss) {}
CDialogController::~CDialogController() = default;

// The flag is set before the fields are filled, so it is already true while InitializeDialogFields
// runs.
void CDialogController::InitializeDialog(IActiveContext* context) {
  fInitialized = true;
  InitializeDialogFields(context);
}

// The caller passes no context here, so the active one is queried and held until the fields have
// been checked.
WidgetID CDialogController::ValidateDialog() {
  InterfacePtr<IActiveContext> context(QueryActiveContext());
  return ValidateDialogFields(context.get());
}

void CDialogController::ApplyDialog(IActiveContext* context, WidgetID widgetID) { ApplyDialogFields(context, widgetID); }

void CDialogController::CancelDialog() { UserCancelled(); }

void CDialogController::ClosingDialog() {}

void CDialogController::InitializeDialogFields(IActiveContext*) {}
// Names no widget, so a dialog that checks nothing has no field to object to.
WidgetID CDialogController::ValidateDialogFields(IActiveContext*) { return kInvalidWidgetID; }
void CDialogController::ApplyDialogFields(IActiveContext*, WidgetID) {}
void CDialogController::UserCancelled() {}

IControlView* CDialogController::GetPanel() const {
  InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
  return view.get();  // a part of this boss
}

IDialog* CDialogController::GetDialog() const {
  InterfacePtr<IWindow> window(WindowUtils::QueryWindowOf(this));
  InterfacePtr<IDialog> dialog(window, IID_IDIALOG);
  return dialog.get();  // the window holds the panel, and so outlives this call
}

// A null panel stands for the controller's own. The root is compared first, because its own ID may
// be the one wanted and the search after it goes through the root's panel data.
IControlView* CDialogController::FindWidget(WidgetID widgetID, IControlView* panel) const {
  IControlView* root = panel ? panel : GetPanel();
  if (root && root->GetWidgetID() == widgetID) return root;
  InterfacePtr<IPanelControlData> children(root, IID_IPANELCONTROLDATA);
  IControlView* widget = children ? children->FindWidget(widgetID) : nullptr;
  if (!widget) {
    std::ostringstream text;
    // The decimal form has to come first, as std::hex stays set on the stream: 258 reads "258
    // (0x102)".
    text << "CDialogController: no widget " << widgetID << " (0x" << std::hex << std::uppercase << widgetID
         << ") in the dialog panel";
    ZmAssertFail(text.str());
  }
  return widget;
}

// A missing widget leads to a null interface here, so it asserts in FindWidget and again below,
// and nothing is written.
void CDialogController::SetTextControlData(WidgetID widgetID, const ZmString& text, IControlView* panel,
                                           bool invalidate, bool notifyOfChange) {
  InterfacePtr<ITextControlData> data(FindWidget(widgetID, panel), IID_ITEXTCONTROLDATA);
  ZmAssert(data, "CDialogController::SetTextControlData: the widget has no text");
  if (data) data->SetString(text, invalidate, notifyOfChange);
}

// A widget without text reads as an empty string, which GetTextValue in turn reports as not
// parsed.
ZmString CDialogController::GetTextControlData(WidgetID widgetID, IControlView* panel) const {
  InterfacePtr<ITextControlData> data(FindWidget(widgetID, panel), IID_ITEXTCONTROLDATA);
  ZmAssert(data, "CDialogController::GetTextControlData: the widget has no text");
  return data ? data->GetString() : ZmString();
}

void CDialogController::SetTextValue(WidgetID widgetID, double value, int32 decimals, IControlView* panel,
                                     bool invalidate, bool notifyOfChange) {
  // With decimals at 0 or below the value is rounded to a whole number, halves away from zero: 2.5
  // gives 3 and -2.5 gives -3. It has to fit an int32 then.
  ZmString text = decimals > 0 ? ZmString::FromNumber(value, decimals)
                               : ZmString::FromNumber(static_cast<int32>(std::lround(value)));
  // Digits are no string key, so the text is marked before the widget gets it.
  text.SetTranslatable(false);
  SetTextControlData(widgetID, text, panel, invalidate, notifyOfChange);
}

// Accepts one number with nothing but spaces or tabs around it: " 12.5 " gives 12.5, while "12 mm"
// fails on the rest. A failure returns 0.0, so a caller that must tell it from a typed 0 has to
// pass ok.
double CDialogController::GetTextValue(WidgetID widgetID, bool* ok, IControlView* panel) const {
  const std::string text = GetTextControlData(widgetID, panel).GetUTF8String();
  std::size_t used = 0;
  double value = 0.0;
  bool parsed = false;
  try {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start != std::string::npos) {
      // used counts from start, not from the beginning of the text. For "  7 " start is 2 and used
      // is 1, so the rest is searched from 3. std::stod also accepts "inf" and "nan", which
      // isfinite then turns away.
      value = std::stod(text.substr(start), &used);
      parsed = text.find_first_not_of(" \t", start + used) == std::string::npos && std::isfinite(value);
    }
  } catch (...) {
    // std::stod throws both for text that begins with no number and for a number out of range.
    parsed = false;
  }
  if (ok) *ok = parsed;
  return parsed ? value : 0.0;
}

// Covers the two plain states; any other state needs the overload that takes a TriState.
void CDialogController::SetTriStateControlData(WidgetID widgetID, bool selected, IControlView* panel, bool invalidate,
                                               bool notifyOfChange) {
  SetTriStateControlData(widgetID, selected ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected,
                         panel, invalidate, notifyOfChange);
}

void CDialogController::SetTriStateControlData(WidgetID widgetID, ITriStateControlData::TriState state,
                                               IControlView* panel, bool invalidate, bool notifyOfChange) {
  InterfacePtr<ITriStateControlData> data(FindWidget(widgetID, panel), IID_ITRISTATECONTROLDATA);
  ZmAssert(data, "CDialogController::SetTriStateControlData: the widget has no tri-state data");
  if (data) data->SetState(state, invalidate, notifyOfChange);
}

ITriStateControlData::TriState CDialogController::GetTriStateControlData(WidgetID widgetID, IControlView* panel) const {
  InterfacePtr<ITriStateControlData> data(FindWidget(widgetID, panel), IID_ITRISTATECONTROLDATA);
  ZmAssert(data, "CDialogController::GetTriStateControlData: the widget has no tri-state data");
  return data ? data->GetState() : ITriStateControlData::kUnselected;
}

void CDialogController::SelectDropDownListElement(WidgetID widgetID, int32 index, IControlView* panel,
                                                  bool notifyOfChange) {
  InterfacePtr<IDropDownListController> list(FindWidget(widgetID, panel), IID_IDROPDOWNLISTCONTROLLER);
  ZmAssert(list, "CDialogController::SelectDropDownListElement: the widget is no list");
  if (list) list->Select(index, true, notifyOfChange);
}

int32 CDialogController::GetSelectedDropDownListElement(WidgetID widgetID, IControlView* panel) const {
  InterfacePtr<IDropDownListController> list(FindWidget(widgetID, panel), IID_IDROPDOWNLISTCONTROLLER);
  ZmAssert(list, "CDialogController::GetSelectedDropDownListElement: the widget is no list");
  // A missing list reads as one with nothing selected.
  return list ? list->GetSelected() : IDropDownListController::kNoSelection;
}

// Without the widget nothing is enabled or disabled, and FindWidget has already raised the
// assertion. ShowWidget works the same way.
void CDialogController::EnableWidget(WidgetID widgetID, bool enable, IControlView* panel) {
  if (IControlView* widget = FindWidget(widgetID, panel)) widget->Enable(enable);
}

void CDialogController::ShowWidget(WidgetID widgetID, bool show, IControlView* panel) {
  if (IControlView* widget = FindWidget(widgetID, panel)) widget->Show(show);
}
