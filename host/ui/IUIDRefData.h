// IUIDRefData: the persistent object a widget stands for, by its database
// and UID (the document a document window's status widget shows). It holds
// no reference and announces nothing.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/ui/UIIDs.h"

class IUIDRefData : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IUIDREFDATA };

  virtual void Set(const UIDRef& ref) = 0;
  virtual const UIDRef& GetRef() const = 0;
  // The database alone (null when none was set).
  IDataBase* GetDataBase() const { return GetRef().GetDataBase(); }

protected:
  ~IUIDRefData() override = default;
};
