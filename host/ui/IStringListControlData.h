// IStringListControlData: the items of a list or drop-down, in order. Items
// are translatable strings (translated when shown); an item "-" is a
// separator line that cannot be chosen. Adding and removing items announces
// kListItemsChangedMessage on protocol IID_ISTRINGLISTCONTROLDATA when asked.
#pragma once

#include <vector>

#include "host/core/IZmUnknown.h"
#include "host/core/ZmString.h"
#include "host/ui/UIIDs.h"

class IStringListControlData : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ISTRINGLISTCONTROLDATA };

  static constexpr int32 kEnd = -1;

  // Inserts |item| at |atIndex| (kEnd, or any index past the end, appends).
  virtual void AddString(const ZmString& item, int32 atIndex = kEnd, bool invalidate = true,
                         bool notifyOfChange = false) = 0;
  // Removes the item at |index|; false out of range.
  virtual bool RemoveString(int32 index, bool invalidate = true, bool notifyOfChange = false) = 0;
  virtual void Clear(bool invalidate = true, bool notifyOfChange = false) = 0;
  virtual void SetStrings(const std::vector<ZmString>& items, bool invalidate = true, bool notifyOfChange = false) = 0;

  virtual int32 Length() const = 0;
  // The item at |index|; an empty string out of range.
  virtual ZmString GetString(int32 index) const = 0;
  // The first item equal to |item| (compared as shown, translated), or -1.
  virtual int32 GetIndex(const ZmString& item) const = 0;
  // Whether the item at |index| is a separator ("-").
  virtual bool IsSeparator(int32 index) const = 0;

protected:
  ~IStringListControlData() override = default;
};
