// In-line editing: the editing widget is made over the field's static text
// (as the field's attributes say, an edit box without them), takes the
// text and the keyboard focus, and goes again when the edit ends. A list
// editor (a drop-down) gets the field's items with the shown one selected
// and gives back the text of the item chosen.
#include "host/ui/InLineEditController.h"

#include <vector>

#include "host/core/IObjectModel.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/EventUtils.h"
#include "host/ui/IControlView.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IEventHandler.h"
#include "host/ui/IInLineEditWidgetAttributes.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/IWidgetParent.h"
#include "host/ui/InLineEditEventMonitorEH.h"
#include "layoria/core/HostImplementations.h"

using namespace layoria;

LAYORIA_REGISTER_IMPL(InLineEditController, kInLineEditControllerImpl);
LAYORIA_REGISTER_IMPL(InLineEditEventMonitorEH, kInLineEditEventMonitorEHImpl);

namespace {
// Null when the field has no panel data as well as when the widget is not found, so callers test
// one result.
IControlView* Child(const IZmUnknown* field, WidgetID widgetID) {
  InterfacePtr<IPanelControlData> panel(field, IID_IPANELCONTROLDATA);
  return panel ? panel->FindWidget(widgetID, 1) : nullptr;
}

// Takes the string by value: the translation works on a copy and the caller's string keeps its
// untranslated form.
ZmString Shown(ZmString text) {
  text.Translate();
  return ZmString::Text(text);
}

// A list editor's chosen item; otherwise the widget's text.
ZmString ShownText(const IZmUnknown* widget) {
  InterfacePtr<IStringListControlData> items(widget, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IDropDownListController> list(widget, IID_IDROPDOWNLISTCONTROLLER);
  if (items && list) {
    const int32 chosen = list->GetSelected();
    // The index is checked against the list as it is now; with nothing selected the result is an
    // empty string.
    return chosen >= 0 && chosen < items->Length() ? Shown(items->GetString(chosen)) : ZmString();
  }
  InterfacePtr<ITextControlData> text(widget, IID_ITEXTCONTROLDATA);
  return Shown(text ? text->GetString() : ZmString());
}

// The field's items go into a list editor; the one the field shows is
// selected (none when it shows something else).
void FillListEditor(const IZmUnknown* field, const ZmString& shown, IZmUnknown* editor) {
  InterfacePtr<IStringListControlData> items(editor, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IDropDownListController> list(editor, IID_IDROPDOWNLISTCONTROLLER);
  InterfacePtr<IStringListControlData> source(field, IID_ISTRINGLISTCONTROLDATA);
  if (!items || !list) return;
  std::vector<ZmString> copied;
  const int32 count = source ? source->Length() : 0;
  copied.reserve(static_cast<std::size_t>(count));
  int32 match = IDropDownListController::kNoSelection;
  for (int32 i = 0; i < count; ++i) {
    copied.push_back(source->GetString(i));
    // |shown| must already be translated, as ShownText returns it, because the items are compared
    // in translated form. The first match wins: for "A", a separator, "B", "B" and a shown "B",
    // match becomes 2 and stays there. The copies themselves go to the editor untranslated.
    if (match < 0 && !source->IsSeparator(i) && Shown(copied.back()) == shown) match = i;
  }
  // The items go in before the selection, since an index means nothing until its item is there.
  items->SetStrings(copied, false, false);
  if (match >= 0) list->Select(match, false, false);
}
}  // namespace

InLineEditController::InLineEditController(IZmUnknown* boss) : CZmUnknown<IInLineEditController>(boss) {}
InLineEditController::~InLineEditController() = default;

// Recognises an editor by the widget ID that BeginEditing gives it, then looks up the parents for
// the field. Null for another widget, or for a field whose edit has already ended.
IInLineEditController* InLineEditController::FieldOfEditor(const IZmUnknown* editor) {
  InterfacePtr<IControlView> view(editor, IID_ICONTROLVIEW);
  if (!view || view->GetWidgetID() != kInLineEditEditingWidgetID) return nullptr;
  InterfacePtr<IWidgetParent> parent(editor, IID_IWIDGETPARENT);
  InterfacePtr<IInLineEditController> field(parent ? parent->QueryParentFor<IInLineEditController>() : nullptr);
  return field && field->IsBeingEdited() ? field.get() : nullptr;  // the field holds the editor: alive
}

bool InLineEditController::BeginEditing() {
  // A second call during an edit changes nothing, so the text typed so far stays.
  if (fEditing) return true;
  InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
  IControlView* staticText = Child(this, kInLineEditStaticTextWidgetID);
  // Up to the AddWidget call below nothing in the field has changed, so these early returns have
  // nothing to undo.
  if (!panel || !staticText) return false;
  InterfacePtr<IInLineEditWidgetAttributes> attributes(this, IID_IINLINEEDITWIDGETATTRIBUTES);
  const ClassID editorClass = attributes ? attributes->GetEditingWidgetClass() : kEditBoxWidgetBoss;
  InterfacePtr<IControlView> editor(::CreateObject2<IControlView>(editorClass, IID_ICONTROLVIEW));
  if (!editor) return false;
  // The editor takes the exact place of the static text. The ID is how StopEditing and
  // FieldOfEditor find it later.
  editor->Init(kInLineEditEditingWidgetID, staticText->GetFrame(), 0);
  // The list is tried first, and text data is used only for an editor without one. Either way the
  // editor is filled without notifying, so that filling it does not look like a change by the
  // user.
  if (InterfacePtr<IStringListControlData> items(editor, IID_ISTRINGLISTCONTROLDATA); items)
    FillListEditor(this, ShownText(staticText), editor.get());
  else if (InterfacePtr<ITextControlData> text(editor, IID_ITEXTCONTROLDATA); text)
    text->SetString(ShownText(staticText), false, false);
  panel->AddWidget(editor.get());
  staticText->Hide();
  editor->Show();
  // Set before the focus is asked for: if that fails, StopEditing has to run, and it returns at
  // once while fEditing is false.
  fEditing = true;
  InterfacePtr<IEventHandler> handler(editor, IID_IEVENTHANDLER);
  // The focus can be refused, for example by another edit box whose text is not valid. The editor
  // is then taken out and the static text shown again, as if the edit had not begun.
  if (!handler || !EventUtils::SetKeyFocus(handler.get())) {
    StopEditing(false);
    return false;
  }
  return true;
}

// The one way out of an edit: with |keepText| the edited text goes to the field, without it the
// static text reappears unchanged. Calling it when no edit is running does nothing.
void InLineEditController::StopEditing(bool keepText) {
  if (!fEditing) return;
  fEditing = false;  // first: giving up the focus below comes back here
  InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
  IControlView* staticText = Child(this, kInLineEditStaticTextWidgetID);
  // This pointer keeps its own reference, so the editor outlives its removal from the panel below.
  InterfacePtr<IControlView> editor(Child(this, kInLineEditEditingWidgetID), IID_ICONTROLVIEW);
  if (editor) {
    InterfacePtr<IEventHandler> handler(editor, IID_IEVENTHANDLER);
    if (handler && EventUtils::HasKeyFocus(handler.get())) EventUtils::SetKeyFocus(nullptr);
    // The text has to be fetched while the editor is still in place, before RemoveWidget.
    if (keepText && staticText) StopEditing_SyncToWidget(staticText, editor.get());
    if (panel) panel->RemoveWidget(editor.get());
  }
  // Done even when no editor was found, so the field is not left without a visible text.
  if (staticText) staticText->Show();
  InterfacePtr<IControlView> field(this, IID_ICONTROLVIEW);
  if (field) field->Invalidate();
}

void InLineEditController::StopEditing_SyncToWidget(IControlView* staticText, IControlView* editor) {
  const ZmString edited = ShownText(editor);
  // The static text changes silently and the field's own text, set last, notifies. Observers of
  // the field thus hear of the edit once, when both texts already agree.
  if (InterfacePtr<ITextControlData> text(staticText, IID_ITEXTCONTROLDATA); text) text->SetString(edited, true, false);
  if (InterfacePtr<ITextControlData> own(this, IID_ITEXTCONTROLDATA); own) own->SetString(edited, true, true);
}

bool InLineEditEventMonitorEH::KeyDown(IEvent* e) {
  InterfacePtr<IInLineEditController> field(this, IID_IINLINEEDITCONTROLLER);
  // Outside an edit, and for combinations with Control or Alt, the keys get their normal handling.
  // Shift is not tested, so Shift-Tab ends an edit just as Tab does.
  if (!field || !field->IsBeingEdited() || e->ControlKeyDown() || e->AltKeyDown())
    return LMControlEventHandler::KeyDown(e);
  switch (e->GetVirtualKey()) {
    case kVirtualReturnKey:
    case kVirtualEnterKey:
    // Tab counts as handled here: it ends the edit and keeps the text instead of being passed on.
    case kVirtualTabKey:
      field->StopEditing(true);
      return true;
    case kVirtualEscapeKey:
      field->StopEditing(false);
      return true;
    default:
      return LMControlEventHandler::KeyDown(e);
  }
}
