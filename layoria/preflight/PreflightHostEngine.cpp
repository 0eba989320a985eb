// The preflight engine as one of the application's engines: started once
// the session runs, it follows the documents and books the host's workspace
// opens, changes and closes, so that every open document has its live
// process before the SDK's broadcasts reach the plug-in.
#include "layoria/core/HostEngine.h"
#include "layoria/doc/objects/DocumentListener.h"
#include "layoria/preflight/PreflightEngine.h"

namespace layoria::preflight {
namespace {

class PreflightHostEngine final : public HostEngine, private doc::DocumentListener {
public:
  explicit PreflightHostEngine(std::unique_ptr<PreflightEngine> engine) : fEngine(std::move(engine)) { Add(this); }
  ~PreflightHostEngine() override { Remove(this); }
  PreflightHostEngine(const PreflightHostEngine&) = delete;
  PreflightHostEngine& operator=(const PreflightHostEngine&) = delete;

private:
  void DocumentOpened(IDataBase* db, doc::Document* model, bool isNew) override {
    fEngine->OpenDocument(db, model, isNew);
  }
  void DocumentChanged(IDataBase* db) override { fEngine->DocumentChanged(db); }
  void DocumentClosing(IDataBase* db) override { fEngine->CloseDocument(db); }
  void BookOpened(IDataBase* db, doc::Book* model) override { fEngine->OpenBook(db, model); }
  void BookClosing(IDataBase* db) override { fEngine->CloseBook(db); }

  std::unique_ptr<PreflightEngine> fEngine;
};

const HostEngineRegistrar gPreflight({"preflight", 100, [](std::string* error) -> std::unique_ptr<HostEngine> {
                                        std::unique_ptr<PreflightEngine> engine = PreflightEngine::Start({}, error);
                                        if (!engine) return nullptr;
                                        return std::make_unique<PreflightHostEngine>(std::move(engine));
                                      }});

}  // namespace
}  // namespace layoria::preflight
