// What the package engine keeps for the rest of a run: per open document
// and per open book, the show-hidden-data and show-problems-only choices and
// the facts gathered last; and the font manager it resolves fonts with. An
// entry goes when its document or book closes; a document's facts go when
// the document changes.
#pragma once

#include <map>
#include <memory>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/core/RunRegistry.h"
#include "layoria/doc/FontManager.h"
#include "layoria/doc/objects/DocumentListener.h"
#include "layoria/package/PackageFacts.h"

class IDataBase;

namespace layoria::package {

class LAYORIA_API PackageSession final : public RunRegistry, private doc::DocumentListener {
 public:
  struct Entry {
    bool fIncludeHidden = false;
    bool fFontProblemsOnly = false;
    bool fLinkProblemsOnly = false;
    std::shared_ptr<const PackageFacts> fFacts;  // null: nothing gathered
  };

  // The running host's (null without one).
  static PackageSession* Current();

  PackageSession() = default;
  ~PackageSession() override;
  // The entry of an open document, made on first use.
  Entry& EntryOf(const IDataBase* db);
  doc::FontManager& Fonts() { return fFonts; }

  void Close() override;

 private:
  void DocumentChanged(IDataBase* db) override;
  void DocumentClosing(IDataBase* db) override;
  void BookClosing(IDataBase* db) override;
  void Listen();

  std::map<const IDataBase*, Entry> fEntries;
  doc::FontManager fFonts;
  bool fListening = false;
};

}  // namespace layoria::package
