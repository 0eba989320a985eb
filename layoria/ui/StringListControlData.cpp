// The host's IStringListControlData (kStringListControlDataImpl),
// persistent: the items.
#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/core/IZmStream.h"
#include "host/ui/IStringListControlData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/DropDownListController.h"
#include "layoria/ui/WidgetHelpers.h"

namespace layoria {

namespace {
// Changes run in a fixed order: PreDirty, the edit, the controller's adjustment, then Changed for
// the redraw and the message, so listeners hear of a change after it is complete.
class StringListControlData final : public CZmUnknown<IStringListControlData> {
public:
  explicit StringListControlData(IZmUnknown* boss) : CZmUnknown<IStringListControlData>(boss) {}

  void AddString(const ZmString& item, int32 atIndex, bool invalidate, bool notifyOfChange) override {
    PreDirty();
    // An index out of range, such as -1, appends the item.
    if (atIndex < 0 || atIndex > Length()) atIndex = Length();
    fItems.insert(fItems.begin() + atIndex, item);
    // Told after the insertion, and with the resolved index, not the one passed in.
    if (DropDownListController* controller = Controller()) controller->ItemInserted(atIndex);
    Changed(invalidate, notifyOfChange);
  }
  bool RemoveString(int32 index, bool invalidate, bool notifyOfChange) override {
    if (index < 0 || index >= Length()) return false;
    PreDirty();
    fItems.erase(fItems.begin() + index);
    if (DropDownListController* controller = Controller()) controller->ItemRemoved(index);
    Changed(invalidate, notifyOfChange);
    return true;
  }
  void Clear(bool invalidate, bool notifyOfChange) override {
    PreDirty();
    fItems.clear();
    if (DropDownListController* controller = Controller()) controller->ItemsCleared();
    Changed(invalidate, notifyOfChange);
  }
  void SetStrings(const std::vector<ZmString>& items, bool invalidate, bool notifyOfChange) override {
    PreDirty();
    fItems = items;
    // Replacing the list counts as clearing it for the controller, though the new items are in
    // place by then.
    if (DropDownListController* controller = Controller()) controller->ItemsCleared();
    Changed(invalidate, notifyOfChange);
  }
  int32 Length() const override { return static_cast<int32>(fItems.size()); }
  ZmString GetString(int32 index) const override {
    return index >= 0 && index < Length() ? fItems[index] : ZmString();
  }
  // Compares translated texts, so a key matches an item that shows the same words; the first of
  // several equal items wins.
  int32 GetIndex(const ZmString& item) const override {
    const WideString wanted = Shown(item);
    for (int32 i = 0; i < Length(); ++i)
      if (Shown(fItems[i]) == wanted) return i;
    return -1;
  }
  bool IsSeparator(int32 index) const override {
    return index >= 0 && index < Length() && fItems[index] == WideString("-");
  }

  void ReadWrite(IZmStream* stream, ImplementationID) {
    int32 count = Length();
    stream->XferInt32(count);
    if (stream->IsReading()) {
      // Checked before the count sizes the vector; a bad count sets the error and leaves the items
      // as they were.
      if (count < 0 || count > 100000) {
        stream->SetError(kFormatError);
        return;
      }
      // Makes blank items for the loop below to read into; when writing, the same loop sends the
      // existing ones.
      fItems.assign(count, ZmString());
    }
    for (ZmString& item : fItems) stream->XferZmString(item);
  }

private:
  static WideString Shown(ZmString text) {
    text.Translate();
    return text;
  }
  // The host's controller keeps its selection on its item as items come and
  // go; another controller is left to follow the list's change message.
  DropDownListController* Controller() const {
    InterfacePtr<IDropDownListController> controller(this, IID_IDROPDOWNLISTCONTROLLER);
    // The local reference ends here, so callers use the pointer at once and do not keep it.
    return dynamic_cast<DropDownListController*>(controller.get());
  }
  void Changed(bool invalidate, bool notifyOfChange) {
    if (invalidate) WidgetHelpers::InvalidateWidget(this);
    if (notifyOfChange) WidgetHelpers::Broadcast(this, kListItemsChangedMessage, IID_ISTRINGLISTCONTROLDATA);
  }

  std::vector<ZmString> fItems;
};
}  // namespace

LAYORIA_REGISTER_PERSIST_IMPL(StringListControlData, kStringListControlDataImpl);

}  // namespace layoria
