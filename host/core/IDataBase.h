// A database: the persistent bosses of one document, of the application or
// of a dialog's working copies, each under its UID. The database keeps its
// bosses alive for as long as they exist in it.
#pragma once

#include <vector>

#include "host/core/CoreIDs.h"
#include "host/core/IZmUnknown.h"
#include "host/core/UID.h"
#include "host/core/WideString.h"

class IDataBase : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IDATABASE };

  // Creates a persistent boss of |cls| and returns its UID (kInvalidUID when
  // the class is unknown). Inside a command the creation is undoable.
  virtual UID NewUID(ClassID cls) = 0;
  // The boss's |iid| with a new reference, or null for an unknown UID or a
  // boss without that interface.
  virtual IZmUnknown* Instantiate(UID uid, InterfaceID iid) const = 0;
  // Removes the boss from the database; it dies when nobody else holds it.
  // Inside a command the deletion is undoable. kNotFoundError for an unknown UID.
  virtual ErrorCode DeleteUID(UID uid) = 0;
  virtual bool IsValidUID(UID uid) const = 0;
  // The class of the boss, kInvalidClass for an unknown UID.
  virtual ClassID GetClass(UID uid) const = 0;
  // Every UID in the database, ascending.
  virtual std::vector<UID> GetAllUIDs() const = 0;

  // The boss that stands for the whole database (a document's document
  // boss); kInvalidUID until set.
  virtual UID GetRootUID() const = 0;
  virtual void SetRootUID(UID uid) = 0;

  // Whether persistent data changed since the flag was last cleared (saved).
  virtual bool IsModified() const = 0;
  virtual void SetModified(bool modified) = 0;

  // A name for messages and the undo menu (a document's file name, "Application").
  virtual WideString GetName() const = 0;
  virtual void SetName(const WideString& name) = 0;

  // Instantiate for an interface type.
  template <class T>
  T* InstantiateAs(UID uid) const {
    return static_cast<T*>(Instantiate(uid, DefaultIIDOf<T>()));
  }

protected:
  ~IDataBase() override = default;
};
