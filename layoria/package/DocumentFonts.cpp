/*
 * Keeps, for each document's database, a map from font to the UID of its font object. An engine
 * listens to the workspace: opening or changing a document leads to Update, which compares the
 * fonts its text names with the map and removes or makes objects to match, and closing leads to
 * Forget. ObjectOf and Count only read the map, so their answers are as fresh as the last Update.
 * Each notice looks up the registry through Current and does nothing when there is none.
 */
#include "layoria/package/DocumentFonts.h"

#include <set>

#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "layoria/core/DataBase.h"
#include "layoria/core/HostEngine.h"
#include "layoria/core/RunContext.h"
#include "layoria/doc/FontUsage.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/DocumentListener.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/package/DocumentFont.h"

namespace layoria::package {

LAYORIA_RUN_REGISTRY(DocumentFonts, RunRank::kDocuments);

DocumentFonts* DocumentFonts::Current() { return RunContext::Find<DocumentFonts>(); }

// Looks up with find at both levels, so asking about an unknown document or font adds no entry to
// the maps.
UIDRef DocumentFonts::ObjectOf(IDataBase* db, const doc::FontRef& font) const {
  auto document = fObjects.find(db);
  if (document == fObjects.end()) return UIDRef(db, kInvalidUID);
  auto object = document->second.find(font);
  return UIDRef(db, object == document->second.end() ? kInvalidUID : object->second);
}

int32 DocumentFonts::Count(const IDataBase* db) const {
  auto document = fObjects.find(db);
  return document == fObjects.end() ? 0 : static_cast<int32>(document->second.size());
}

void DocumentFonts::Update(IDataBase* db, const doc::Document& model) {
  DataBase* database = DataBase::From(db);
  // Leaves before fObjects is indexed, which would add an entry for this database.
  if (!database) return;
  std::set<doc::FontRef> named;
  for (const doc::FontUse& use : doc::FontUsage::Collect(model)) named.insert(use.font);
  std::map<doc::FontRef, UID>& objects = fObjects[db];
  // Removal comes first. With objects for A and B and text that names B and C, this loop drops A,
  // and the next one skips B and makes C. An object whose UID is no longer valid is dropped even
  // if its font is still named, so that the next loop makes a new one.
  for (auto it = objects.begin(); it != objects.end();) {
    if (named.count(it->first) && database->IsValidUID(it->second)) {
      ++it;
      continue;
    }
    // Must come before erase, which destroys the entry holding the UID; erase then returns the
    // iterator to go on from.
    database->RemoveBoss(it->second);
    it = objects.erase(it);
  }
  for (const doc::FontRef& font : named) {
    if (objects.count(font)) continue;
    const UID uid = database->NewDerivedUID(kDocumentFontBoss);
    InterfacePtr<IDocumentFont> object(database->InstantiateAs<IDocumentFont>(uid));
    auto* documentFont = dynamic_cast<DocumentFont*>(object.get());
    // The font is left out of the map, so a later Update tries it again, and the UID just made is
    // removed because nothing would refer to it.
    if (!documentFont) {
      ZmAssertFail("DocumentFonts::Update: kDocumentFontBoss has no IDocumentFont");
      if (uid != kInvalidUID) database->RemoveBoss(uid);
      continue;
    }
    documentFont->SetFont(font);
    objects.emplace(font, uid);
  }
}

namespace {

// Follows the documents the workspace opens, changes and closes.
class DocumentFontsEngine final : public HostEngine, private doc::DocumentListener {
 public:
  // Listens for exactly as long as the engine lives. Copying is deleted below because a copy would
  // skip this Add and still call Remove when destroyed.
  DocumentFontsEngine() { Add(this); }
  ~DocumentFontsEngine() override { Remove(this); }
  DocumentFontsEngine(const DocumentFontsEngine&) = delete;
  DocumentFontsEngine& operator=(const DocumentFontsEngine&) = delete;

 private:
  void DocumentOpened(IDataBase* db, doc::Document* model, bool) override {
    if (DocumentFonts* fonts = DocumentFonts::Current(); fonts && model) fonts->Update(db, *model);
  }
  void DocumentChanged(IDataBase* db) override {
    doc::DocumentWorkspace* workspace = doc::DocumentWorkspace::Current();
    // This notice brings no model, unlike the one for opening, so the workspace is asked for it.
    const doc::Document* model = workspace ? workspace->GetModel(db) : nullptr;
    if (DocumentFonts* fonts = DocumentFonts::Current(); fonts && model) fonts->Update(db, *model);
  }
  void DocumentClosing(IDataBase* db) override {
    if (DocumentFonts* fonts = DocumentFonts::Current()) fonts->Forget(db);
  }
};

const HostEngineRegistrar gDocumentFonts({"document-fonts", 90, [](std::string*) -> std::unique_ptr<HostEngine> {
                                            return std::make_unique<DocumentFontsEngine>();
                                          }});

}  // namespace
}  // namespace layoria::package
