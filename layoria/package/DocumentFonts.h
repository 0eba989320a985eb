// The font objects of the open documents (kDocumentFontBoss, IDocumentFont):
// one for each family and style a document's text runs name, made in the
// document's database when it opens and kept in step with its text as it
// changes (a command, its undo or redo). They are derived, never stored:
// they are made and removed without an undo step and without marking the
// document modified, and the document's file does not hold them.
//
//   if (DocumentFonts* fonts = DocumentFonts::Current())
//     UIDRef object = fonts->ObjectOf(db, doc::FontRef{"Minion", "Bold"});
#pragma once

#include <map>

#include "host/core/UIDRef.h"
#include "layoria/core/LayoriaAPI.h"
#include "layoria/core/RunRegistry.h"
#include "layoria/doc/model/Text.h"

class IDataBase;

namespace layoria::doc {
struct Document;
}

namespace layoria::package {

class LAYORIA_API DocumentFonts final : public RunRegistry {
 public:
  // The running host's (null without one).
  static DocumentFonts* Current();

  // The font object of |font| (compared exactly, as the text names it) in
  // the document |db|; a reference with kInvalidUID when there is none.
  UIDRef ObjectOf(IDataBase* db, const doc::FontRef& font) const;
  // How many font objects the document has.
  int32 Count(const IDataBase* db) const;

  // Makes the font objects of |db| agree with the fonts |model|'s text
  // names: a new font gets an object, a font no longer named loses its own.
  void Update(IDataBase* db, const doc::Document& model);
  // The document closes: its database takes the objects with it.
  void Forget(const IDataBase* db) { fObjects.erase(db); }

  void Close() override { fObjects.clear(); }

 private:
  std::map<const IDataBase*, std::map<doc::FontRef, UID>> fObjects;
};

}  // namespace layoria::package
