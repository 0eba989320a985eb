// The host's IDropDownListController (kDropDownListControllerImpl),
// persistent: the selected index. The string list on the same boss tells it
// when items come and go, so that the selection stays on its item.
#pragma once

#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/ui/IDropDownListController.h"

class IZmStream;

namespace layoria {

class DropDownListController final : public CZmUnknown<IDropDownListController> {
public:
  explicit DropDownListController(IZmUnknown* boss);

  void Select(int32 index, bool invalidate = true, bool notifyOfChange = true) override;
  void Deselect(bool invalidate = true, bool notifyOfChange = true) override;
  int32 GetSelected() const override { return fSelected; }
  bool IsSelected(int32 index) const override { return index >= 0 && index == fSelected; }
  void EnableItem(int32 index, bool enable = true) override;
  bool IsItemEnabled(int32 index) const override;
  void UserPicked(int32 index) override;

  void ReadWrite(IZmStream* stream, ImplementationID implementation);

  // From the string list.
  void ItemInserted(int32 index);
  void ItemRemoved(int32 index);
  void ItemsCleared();

private:
  int32 ItemCount() const;
  bool CanSelect(int32 index) const;

  int32 fSelected = kNoSelection;
  std::vector<int32> fDisabled;  // indices of disabled items
};

}  // namespace layoria
