// IDialogDataBase: a database of a dialog's own, for the objects the dialog
// edits instead of the stored ones (working copies). A dialog panel class
// that needs one lists this interface (kDialogDataBaseImpl) before the parts
// that use it; the database is made with the panel and goes with it, its
// objects and its undo history with it.
//
//   InterfacePtr<IDialogDataBase> own(dialogPanel, IID_IDIALOGDATABASE);
//   IDataBase* db = own ? own->GetDataBase() : nullptr;
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/dialog/DialogIDs.h"

class IDataBase;

class IDialogDataBase : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IDIALOGDATABASE };

  // Not counted; alive as long as the panel.
  virtual IDataBase* GetDataBase() const = 0;

protected:
  ~IDialogDataBase() override = default;
};
