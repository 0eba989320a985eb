// The custom controls of file dialogs: widgets made by class, stacked in a
// band below the file list that grows by each row (the rows below it and
// the dialog's bottom move down), recorded in the dialog's IFileDialogData so that
// its observer passes their toggles and presses to the hooks.
#include "host/ui/dialog/FileDialogControls.h"

#include <algorithm>

#include "host/core/IObjectModel.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/IBooleanControlData.h"
#include "host/ui/IControlView.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/UIIDs.h"
#include "layoria/ui/dialog/FileDialogPanel.h"

namespace FileDialogControls {
namespace {

using layoria::IFileDialogData;

// A row without a width of its own runs from 12 to 468; inside a group it starts at 28 and still
// ends at 468.
constexpr ZmReal kLeft = 12;
constexpr ZmReal kRight = 468;
constexpr ZmReal kRowHeight = 26;
constexpr ZmReal kSeparatorHeight = 10;
constexpr ZmReal kGroupIndent = 16;

// The pointer is not counted: the panel keeps its data alive, so it must not be used after the
// panel has gone.
IFileDialogData* DataOf(IControlView* panel) {
  InterfacePtr<IFileDialogData> data(panel, IID_IFILEDIALOGDATA);
  return data.get();  // a part of the panel
}

IControlView* Find(IControlView* panel, WidgetID id) {
  InterfacePtr<IPanelControlData> children(panel, IID_IPANELCONTROLDATA);
  return children ? children->FindWidget(id) : nullptr;
}

// Finds the entry of a control that was added here. The dialog's own widgets have no entry, so the
// functions that start from Record leave them alone.
IFileDialogData::CustomControl* Record(IControlView* panel, WidgetID id) {
  IFileDialogData* data = panel ? DataOf(panel) : nullptr;
  if (!data) return nullptr;
  for (IFileDialogData::CustomControl& control : data->fCustomControls)
    if (control.fWidgetID == id) return &control;
  return nullptr;
}

// Takes a band of |height| below what was added so far; the dialog grows
// by all the bands once the controls are added (RunFileDialog).
ZmReal MakeRoom(IControlView* panel, IFileDialogData* data, ZmReal height) {
  // A negative top means that no row has been added yet. The first band starts 6 below the file
  // list, or at the panel's bottom edge when there is no list.
  if (data->fCustomTop < 0) {
    InterfacePtr<IPanelControlData> children(panel, IID_IPANELCONTROLDATA);
    IControlView* list = children ? children->FindWidget(kFileDialogListWidgetID) : nullptr;
    data->fCustomTop = list ? list->GetFrame().Bottom() + 6 : panel->GetFrame().Height();
  }
  const ZmReal top = data->fCustomTop;
  // The top and the growth move on together. With a list that ends at 200, a first row of 26 gets
  // top 206; the next starts at 232, and the growth is 26 so far.
  data->fCustomTop = top + height;
  data->fCustomGrowth += height;
  return top;
}

// Makes a widget of |boss| in a new row; null when the panel is not a file
// dialog's, the ID is taken or the widget cannot be made.
IControlView* AddRow(IControlView* panel, WidgetID id, ClassID boss, Kind kind, ZmReal height, ZmReal width,
                     const ZmString& label) {
  IFileDialogData* data = panel ? DataOf(panel) : nullptr;
  // The ID must be free in the whole panel, the dialog's own widgets included, because FindWidget
  // looks controls up by ID alone.
  if (!data || id == kInvalidWidgetID || Find(panel, id)) return nullptr;
  InterfacePtr<IControlView> widget(CreateObject2<IControlView>(boss));
  InterfacePtr<IPanelControlData> children(panel, IID_IPANELCONTROLDATA);
  // This comes before MakeRoom, so a widget that cannot be made leaves no empty band behind.
  if (!widget || !children) return nullptr;
  const ZmReal top = MakeRoom(panel, data, height);
  const ZmReal left = kLeft + data->fCustomIndent;
  // A fixed width is cut off at the right margin: a button of 160 in a group runs from 28 to 188.
  const ZmReal right = width > 0 ? std::min(kRight, left + width) : kRight;
  // The widget keeps 2 clear above and below within its band, so a row of 26 gives a widget 22
  // high.
  widget->Init(id, ZmRect(left, top + 2, right, top + height - 2), 0);
  if (InterfacePtr<ITextControlData> text(widget, IID_ITEXTCONTROLDATA); text && !label.empty())
    text->SetString(label, false, false);
  children->AddWidget(widget.get(), false);
  // The entry is what the observer attaches by and what Record finds; without it the control would
  // show but its changes would reach no hook.
  data->fCustomControls.push_back({id, kind, {}});
  return widget.get();  // the panel holds it
}

// A suppressed control keeps its band and its entry, so SetControlState can show and enable it
// later without moving the other rows.
void Suppress(IControlView* widget, bool suppressed) {
  if (!suppressed) return;
  widget->Hide();
  widget->Disable(false);
}

}  // namespace

bool AddCheckBox(IControlView* panel, WidgetID id, const ZmString& label, bool checked, bool suppressed) {
  IControlView* box = AddRow(panel, id, kCheckBoxWidgetBoss, kCheckBox, kRowHeight, 0, label);
  if (!box) return false;
  if (InterfacePtr<ITriStateControlData> state(box, IID_ITRISTATECONTROLDATA); state)
    state->SetState(checked ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected, false, false);
  Suppress(box, suppressed);
  return true;
}

bool AddPushButton(IControlView* panel, WidgetID id, const ZmString& label, bool suppressed) {
  IControlView* button = AddRow(panel, id, kButtonWidgetBoss, kPushButton, kRowHeight + 2, 160, label);
  if (!button) return false;
  Suppress(button, suppressed);
  return true;
}

bool AddText(IControlView* panel, WidgetID id, const ZmString& label) {
  return AddRow(panel, id, kStaticTextWidgetBoss, kText, kRowHeight - 6, 0, label) != nullptr;
}

bool AddSeparator(IControlView* panel, WidgetID id) {
  IControlView* line = AddRow(panel, id, kGroupPanelWidgetBoss, kSeparator, kSeparatorHeight, 0, ZmString());
  if (!line) return false;
  const ZmRect frame = line->GetFrame();
  line->SetFrame(ZmRect(frame.Left(), frame.Top() + 2, frame.Right(), frame.Top() + 3), false);
  return true;
}

// The label is a row of its own, added before the indent is set, so it stands to the left of the
// group's members. Without a label the row is 4 high and serves as a small gap.
bool StartVisualGroup(IControlView* panel, WidgetID id, const ZmString& label) {
  if (!AddRow(panel, id, kStaticTextWidgetBoss, kGroup, label.empty() ? 4 : kRowHeight - 6, 0, label)) return false;
  // The indent is set and not added up, so a group started within another does not indent further,
  // and one EndVisualGroup returns to the left margin.
  DataOf(panel)->fCustomIndent = kGroupIndent;
  return true;
}

void EndVisualGroup(IControlView* panel) {
  if (IFileDialogData* data = panel ? DataOf(panel) : nullptr) data->fCustomIndent = 0;
}

bool AddComboBox(IControlView* panel, WidgetID id, bool suppressed) {
  IControlView* combo = AddRow(panel, id, kDropDownListWidgetBoss, kComboBox, kRowHeight, 300, ZmString());
  if (!combo) return false;
  Suppress(combo, suppressed);
  return true;
}

bool AddComboBoxItem(IControlView* panel, WidgetID combo, int32 item, const ZmString& label) {
  IFileDialogData::CustomControl* record = Record(panel, combo);
  InterfacePtr<IStringListControlData> items(Find(panel, combo), IID_ISTRINGLISTCONTROLDATA);
  // An item ID may appear once per combo box, since selection looks the row up by ID and would
  // find only the first of two.
  if (!record || record->fKind != kComboBox || !items ||
      std::find(record->fItemIDs.begin(), record->fItemIDs.end(), item) != record->fItemIDs.end())
    return false;
  // Both lists grow at the end together: the row of an item in the widget is its position in
  // fItemIDs. The other combo box functions rely on this.
  items->AddString(label, IStringListControlData::kEnd, false, false);
  record->fItemIDs.push_back(item);
  return true;
}

bool SetSelectedComboBoxItem(IControlView* panel, WidgetID combo, int32 item) {
  IFileDialogData::CustomControl* record = Record(panel, combo);
  InterfacePtr<IDropDownListController> list(Find(panel, combo), IID_IDROPDOWNLISTCONTROLLER);
  if (!record || !list) return false;
  const auto found = std::find(record->fItemIDs.begin(), record->fItemIDs.end(), item);
  if (found == record->fItemIDs.end()) return false;
  // The position among the item IDs is the row: with IDs 10, 20 and 30, selecting 20 selects row
  // 1.
  list->Select(static_cast<int32>(found - record->fItemIDs.begin()), true, false);
  return true;
}

// Turns the selected row back into the caller's item ID. It gives -1 for an unknown control, for
// no selection and for a row without an ID.
int32 GetSelectedComboBoxItem(IControlView* panel, WidgetID combo) {
  IFileDialogData::CustomControl* record = Record(panel, combo);
  InterfacePtr<IDropDownListController> list(Find(panel, combo), IID_IDROPDOWNLISTCONTROLLER);
  if (!record || !list) return -1;
  const int32 index = list->GetSelected();
  return index >= 0 && index < static_cast<int32>(record->fItemIDs.size()) ? record->fItemIDs[static_cast<std::size_t>(index)]
                                                                          : -1;
}

// On false, the caller's variable is left as it was.
bool GetCheckBoxState(IControlView* panel, WidgetID id, bool* checked) {
  IFileDialogData::CustomControl* record = Record(panel, id);
  InterfacePtr<ITriStateControlData> state(Find(panel, id), IID_ITRISTATECONTROLDATA);
  if (!record || record->fKind != kCheckBox || !state || !checked) return false;
  *checked = state->IsSelected();
  return true;
}

bool SetCheckBoxState(IControlView* panel, WidgetID id, bool checked) {
  IFileDialogData::CustomControl* record = Record(panel, id);
  InterfacePtr<ITriStateControlData> state(Find(panel, id), IID_ITRISTATECONTROLDATA);
  if (!record || record->fKind != kCheckBox || !state) return false;
  state->SetState(checked ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected, true, false);
  return true;
}

// Sets visibility and enabling together: a bit left out of the state hides or disables the
// control, so a caller who wants to change one must pass the other too.
bool SetControlState(IControlView* panel, WidgetID id, int32 state) {
  IControlView* widget = Record(panel, id) ? Find(panel, id) : nullptr;
  if (!widget) return false;
  widget->Show((state & kVisible) != 0);
  widget->Enable((state & kEnabled) != 0);
  return true;
}

// Gives -1 for a control that was not added here, which differs from 0, the state of a control
// both hidden and disabled.
int32 GetControlState(IControlView* panel, WidgetID id) {
  IControlView* widget = Record(panel, id) ? Find(panel, id) : nullptr;
  if (!widget) return -1;
  return (widget->IsVisible() ? kVisible : 0) | (widget->IsEnabled() ? kEnabled : 0);
}

bool SetControlLabel(IControlView* panel, WidgetID id, const ZmString& label) {
  // An ID without an entry gives a null text here, so the labels of the dialog's own widgets
  // cannot be changed this way.
  InterfacePtr<ITextControlData> text(Record(panel, id) ? Find(panel, id) : nullptr, IID_ITEXTCONTROLDATA);
  if (!text) return false;
  text->SetString(label, true, false);
  return true;
}

}  // namespace FileDialogControls
