// Tells the running preflight engine of the documents and books the host's
// workspace opens, changes and closes, so that every open document has its
// live process before the SDK's broadcasts reach the plug-in.
#include "layoria/doc/objects/DocumentListener.h"
#include "layoria/preflight/PreflightEngine.h"

namespace layoria::preflight {
namespace {

class EngineDocumentListener final : public doc::DocumentListener {
public:
  EngineDocumentListener() { Add(this); }
  ~EngineDocumentListener() override { Remove(this); }
  EngineDocumentListener(const EngineDocumentListener&) = delete;
  EngineDocumentListener& operator=(const EngineDocumentListener&) = delete;

  void DocumentOpened(IDataBase* db, doc::Document* model, bool isNew) override {
    if (PreflightEngine* engine = PreflightEngine::Current()) engine->OpenDocument(db, model, isNew);
  }
  void DocumentChanged(IDataBase* db) override {
    if (PreflightEngine* engine = PreflightEngine::Current()) engine->DocumentChanged(db);
  }
  void DocumentClosing(IDataBase* db) override {
    if (PreflightEngine* engine = PreflightEngine::Current()) engine->CloseDocument(db);
  }
  void BookOpened(IDataBase* db, doc::Book* model) override {
    if (PreflightEngine* engine = PreflightEngine::Current()) engine->OpenBook(db, model);
  }
  void BookClosing(IDataBase* db) override {
    if (PreflightEngine* engine = PreflightEngine::Current()) engine->CloseBook(db);
  }
};

const EngineDocumentListener kEngineDocumentListener;

}  // namespace
}  // namespace layoria::preflight
