/*
 * Keeps which item of a drop-down is selected and which are disabled; the items themselves are in
 * the string list data reached through the same object. A pick by the user goes through UserPicked
 * to Select, which checks the item, stores it, redraws and broadcasts. Both states are plain
 * indices, so each change of the list must be passed on through ItemInserted, ItemRemoved or
 * ItemsCleared, or they would point at other items. Only the selection is persistent.
 */
#include "layoria/ui/DropDownListController.h"

#include <algorithm>

#include "host/core/DebugAssert.h"
#include "host/core/IZmStream.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/InLineEditController.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetHelpers.h"

namespace layoria {

LAYORIA_REGISTER_PERSIST_IMPL(DropDownListController, kDropDownListControllerImpl);

DropDownListController::DropDownListController(IZmUnknown* boss) : CZmUnknown<IDropDownListController>(boss) {}

int32 DropDownListController::ItemCount() const {
  InterfacePtr<IStringListControlData> items(this, IID_ISTRINGLISTCONTROLDATA);
  return items ? items->Length() : 0;
}

bool DropDownListController::CanSelect(int32 index) const {
  InterfacePtr<IStringListControlData> items(this, IID_ISTRINGLISTCONTROLDATA);
  // The range is tested before the index is passed to the list. Without a list nothing can be
  // selected.
  return items && index >= 0 && index < items->Length() && !items->IsSeparator(index) && IsItemEnabled(index);
}

void DropDownListController::Select(int32 index, bool invalidate, bool notifyOfChange) {
  if (index == kNoSelection) {
    Deselect(invalidate, notifyOfChange);
    return;
  }
  if (!CanSelect(index)) {
    ZmAssertFail(DebugAssertions::Format("IDropDownListController::Select: item %d cannot be selected", index));
    return;
  }
  // Selecting the same item again is silent; UserPicked sends its own message for that case.
  if (index == fSelected) return;
  PreDirty();
  fSelected = index;
  if (invalidate) WidgetHelpers::InvalidateWidget(this);
  if (notifyOfChange) WidgetHelpers::Broadcast(this, kListSelectionChangedMessage, IID_ISTRINGLISTCONTROLDATA);
}

void DropDownListController::Deselect(bool invalidate, bool notifyOfChange) {
  if (fSelected == kNoSelection) return;
  PreDirty();
  fSelected = kNoSelection;
  if (invalidate) WidgetHelpers::InvalidateWidget(this);
  if (notifyOfChange) WidgetHelpers::Broadcast(this, kListSelectionClearedMessage, IID_ISTRINGLISTCONTROLDATA);
}

void DropDownListController::EnableItem(int32 index, bool enable) {
  auto it = std::find(fDisabled.begin(), fDisabled.end(), index);
  if (enable && it != fDisabled.end()) fDisabled.erase(it);
  // An index is added only if absent, so the single erase above is enough to enable it again.
  if (!enable && it == fDisabled.end()) fDisabled.push_back(index);
  WidgetHelpers::InvalidateWidget(this);
}

bool DropDownListController::IsItemEnabled(int32 index) const {
  return std::find(fDisabled.begin(), fDisabled.end(), index) == fDisabled.end();
}

void DropDownListController::UserPicked(int32 index) {
  // A pick of a separator or a disabled item is dropped quietly, where Select would assert.
  if (!CanSelect(index)) return;
  // A drop-down that edits a field in place ends the edit with the pick
  // (the field takes it away: hold it until we are done).
  InterfacePtr<IDropDownListController> self(this, IID_IDROPDOWNLISTCONTROLLER);
  if (index == fSelected)
    WidgetHelpers::Broadcast(this, kListReselectedMessage, IID_ISTRINGLISTCONTROLDATA);
  else
    Select(index, true, true);
  if (IInLineEditController* field = InLineEditController::FieldOfEditor(this)) field->StopEditing(true);
}

void DropDownListController::ReadWrite(IZmStream* stream, ImplementationID) {
  stream->XferInt32(fSelected);
  if (stream->IsReading() && fSelected != kNoSelection && (fSelected < 0 || fSelected >= ItemCount())) {
    // The items are read before the selection (they come first in the class).
    ZmAssertFail(DebugAssertions::Format("drop-down: selected item %d does not exist", fSelected));
    fSelected = kNoSelection;
  }
}

void DropDownListController::ItemInserted(int32 index) {
  // The same item stays selected under its new number, so no message is sent: with 3 selected, an
  // insertion at 2 makes it 4.
  if (fSelected >= index) ++fSelected;
  for (int32& disabled : fDisabled)
    if (disabled >= index) ++disabled;
}

void DropDownListController::ItemRemoved(int32 index) {
  if (fSelected == index) fSelected = kNoSelection;
  else if (fSelected > index) --fSelected;
  // The removed index must go before the others move down. With 2 and 3 disabled, removing item 2
  // leaves 2, the former 3; moving first would turn 3 into 2 and erase both.
  fDisabled.erase(std::remove(fDisabled.begin(), fDisabled.end(), index), fDisabled.end());
  for (int32& disabled : fDisabled)
    if (disabled > index) --disabled;
}

void DropDownListController::ItemsCleared() {
  fSelected = kNoSelection;
  fDisabled.clear();
}

}  // namespace layoria
