// How the host's engines (the preflight engine, the package engine) learn
// of open documents and books, before the SDK's broadcasts go out, so that
// they know a document by the time a plug-in hears of it:
//
//   class Engine : public layoria::doc::DocumentListener {
//     void DocumentOpened(IDataBase* db, Document* model, bool isNew) override { ... }
//   };
//   DocumentListener::Add(&engine);   // and Remove before the engine goes
//
// Calls come on the main thread, in the order listeners were added. The
// model stays valid from DocumentOpened until DocumentClosing returns; it
// belongs to the host (DocumentWorkspace). A listener may add or remove
// listeners while it is called.
#pragma once

#include <functional>
#include <vector>

#include "host/core/ZmTypes.h"
#include "layoria/core/LayoriaAPI.h"

class IDataBase;

namespace layoria::doc {

struct Book;
struct Document;

class LAYORIA_API DocumentListener {
public:
  virtual ~DocumentListener() = default;

  // Opened from a file, or made new (|isNew|: an untitled document that
  // takes the application's defaults).
  virtual void DocumentOpened(IDataBase* /*db*/, Document* /*model*/, bool /*isNew*/) {}
  // The model changed through a command, its undo or its redo.
  virtual void DocumentChanged(IDataBase* /*db*/) {}
  // Only the frames |frameIDs| changed (added, removed or changed in any
  // way); pages, masters, layers, swatches and settings are as they were.
  // A listener that does not tell frames apart hears it as DocumentChanged.
  virtual void FramesChanged(IDataBase* db, const std::vector<uint32>& /*frameIDs*/) { DocumentChanged(db); }
  virtual void DocumentSaved(IDataBase* /*db*/) {}
  // About to close: the database and the model still exist.
  virtual void DocumentClosing(IDataBase* /*db*/) {}

  virtual void BookOpened(IDataBase* /*db*/, Book* /*model*/) {}
  virtual void BookClosing(IDataBase* /*db*/) {}

  // The running host's list of listeners (each run starts with none; an
  // engine adds itself when it starts).
  static void Add(DocumentListener* listener);
  static void Remove(DocumentListener* listener);
  // Calls |call| for every listener (a listener added meanwhile is not
  // called, one removed meanwhile is not called again).
  static void ForEach(const std::function<void(DocumentListener&)>& call);
  static int32 Count();
};

}  // namespace layoria::doc
