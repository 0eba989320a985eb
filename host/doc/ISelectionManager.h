// The selection of a layout view: the frames selected in it, by frame ID.
// On the view's boss; changes are announced on the view's subject as
// kSelectionChangedMessage (protocol IID_ISELECTIONMANAGER).
#pragma once

#include <vector>

#include "host/core/IZmUnknown.h"
#include "host/doc/DocIDs.h"

class IDataBase;

class ISelectionManager : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ISELECTIONMANAGER };

  // The database of the document the selection belongs to (null once its
  // window has closed).
  virtual IDataBase* GetDataBase() const = 0;

  virtual const std::vector<uint32>& GetSelectedFrames() const = 0;
  // Selects exactly these frames (IDs the document does not have are left
  // out); false when nothing changed.
  virtual bool SelectFrames(const std::vector<uint32>& frameIDs) = 0;
  virtual void DeselectAll() = 0;

protected:
  ~ISelectionManager() override = default;
};
