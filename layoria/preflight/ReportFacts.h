// What a preflight report tells of each checked document beside its
// problems: its pages, fonts, links and inks; and how a report shows a path.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/LinkResolver.h"
#include "layoria/doc/model/Document.h"

class IPreflightResults;

namespace layoria::preflight {

struct DocumentFacts {
  struct Font {
    std::string fName;  // "Padlock Sans Regular"
    bool fMissing = false;
  };
  struct Link {
    std::filesystem::path fFile;  // resolved against the document's folder
    doc::LinkStatus fStatus = doc::LinkStatus::Normal;
  };
  std::string fName;
  std::filesystem::path fFile;  // empty for a document never saved
  bool fRead = true;            // false: a book's document that could not be read
  std::size_t fPages = 0;
  std::vector<Font> fFonts;     // by family and style
  std::vector<Link> fLinks;     // each file once, in the document's order
  std::vector<doc::Ink> fInks;  // process inks, then spot inks
};

class LAYORIA_API ReportFacts {
public:
  static DocumentFacts Of(const doc::Document& document);
  // The facts of what |results| checked: its document, or each document of
  // a book check (the open one as it is in memory, else as its file holds it).
  static std::vector<DocumentFacts> OfResults(const IPreflightResults* results);
  // |path| as a report in |folder| shows it: relative to the folder when the
  // two share more than the root, else as it is. A relative |path| is taken
  // from |base| (a document's folder) first.
  static std::string ShownPath(const std::filesystem::path& path, const std::filesystem::path& folder,
                               const std::filesystem::path& base = {});
};

}  // namespace layoria::preflight
