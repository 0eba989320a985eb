// The session's font services for the package dialog: IFontMgr (installed
// fonts by name, through the package engine's font manager) and
// IFontFileQuery.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/package/IFontFileQuery.h"
#include "host/package/IFontMgr.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/FontManager.h"
#include "layoria/package/PackageImplIDs.h"
#include "layoria/package/PackageSession.h"

namespace layoria::package {
namespace {

class FontMgr final : public CZmUnknown<IFontMgr> {
 public:
  explicit FontMgr(IZmUnknown* boss) : CZmUnknown<IFontMgr>(boss) {}

  // Answers for the first face that matches. |fullName| may be null, and it stays untouched when
  // no font is found.
  int32 QueryFontState(const WideString& name, WideString* fullName) const override {
    PackageSession* session = PackageSession::Current();
    if (!session) return kFontNotAvailable;
    const std::string wanted = name.GetUTF8String();
    doc::FontManager& fonts = session->Fonts();
    for (const doc::FontFace& face : fonts.MachineFaces()) {
      // "Alpha Bold" matches the face Alpha with style Bold as one joined name. "Alpha" alone
      // matches through the second test, which accepts only the regular style, so a bare family
      // name does not pick its bold face.
      const bool named =
          doc::FontManager::SameFamily(face.family + " " + face.style, wanted) ||
          (doc::FontManager::SameFamily(face.family, wanted) && doc::FontManager::SameStyle(face.style, "Regular"));
      if (!named) continue;
      if (fullName) *fullName = WideString(fonts.Resolve(doc::FontRef{face.family, face.style}, {}).fullName);
      return kFontAvailable;
    }
    return kFontNotAvailable;
  }

  std::vector<WideString> GetFamilyNames() const override {
    return Names([](const doc::FontFace&) { return true; }, &doc::FontFace::family, doc::FontManager::FamilyKey);
  }

  std::vector<WideString> GetStyleNames(const WideString& family) const override {
    // The key is worked out once, before the faces are walked, and compared with each face's key,
    // so spellings of a family that share a key give one set of styles.
    const std::string wanted = doc::FontManager::FamilyKey(family.GetUTF8String());
    return Names([&wanted](const doc::FontFace& face) { return doc::FontManager::FamilyKey(face.family) == wanted; },
                 &doc::FontFace::style, doc::FontManager::StyleKey);
  }

 private:
  // The |name|s of the machine's faces that |take| takes, one for each
  // |key| (the first face's spelling), sorted without regard to case.
  template <class Take>
  static std::vector<WideString> Names(Take take, std::string doc::FontFace::*name,
                                       std::string (*key)(std::string_view)) {
    PackageSession* session = PackageSession::Current();
    if (!session) return {};
    std::map<std::string, std::string> byKey;
    // emplace keeps the entry that is already there, which is how the first spelling wins. Faces
    // with an empty name are passed over.
    for (const doc::FontFace& face : session->Fonts().MachineFaces())
      if (take(face) && !(face.*name).empty()) byKey.emplace(key(face.*name), face.*name);
    const auto lower = [](std::string text) {
      // The cast to unsigned char is needed because tolower is undefined for the negative values
      // that UTF-8 bytes can have as char.
      for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return text;
    };
    std::vector<std::pair<std::string, std::string>> sorted;
    // Pairs sort by the lowered name first and by the real spelling on a tie. "Zeta" and "alpha"
    // come out as alpha, Zeta, where a plain sort by bytes would put Zeta first.
    for (const auto& [unused, each] : byKey) sorted.emplace_back(lower(each), each);
    std::sort(sorted.begin(), sorted.end());
    std::vector<WideString> out;
    for (const auto& [unused, each] : sorted) out.emplace_back(each);
    return out;
  }
};

class FontFileQuery final : public CZmUnknown<IFontFileQuery> {
 public:
  explicit FontFileQuery(IZmUnknown* boss) : CZmUnknown<IFontFileQuery>(boss) {}

  // Decides by the path alone and does not look at the disk. Only the file's immediate folder
  // counts: "/a/Document Fonts/x.otf" is true, "/a/Document Fonts/old/x.otf" is false.
  bool IsCustomFontFile(const LYFile& file) const override {
    const std::filesystem::path path(file.GetPathUTF8());
    return path.has_parent_path() && path.parent_path().filename() == "Document Fonts";
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(FontMgr, kFontMgrImpl);
LAYORIA_REGISTER_IMPL(FontFileQuery, kFontFileQueryImpl);

}  // namespace layoria::package
