// The session's font services for the package dialog: IFontMgr (installed
// fonts by name, through the package engine's font manager) and
// IFontFileQuery.
#include <filesystem>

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

  int32 QueryFontState(const WideString& name, WideString* fullName) const override {
    PackageSession* session = PackageSession::Current();
    if (!session) return kFontNotAvailable;
    const std::string wanted = name.GetUTF8String();
    doc::FontManager& fonts = session->Fonts();
    for (const doc::FontFace& face : fonts.MachineFaces()) {
      const bool named =
          doc::FontManager::SameFamily(face.family + " " + face.style, wanted) ||
          (doc::FontManager::SameFamily(face.family, wanted) && doc::FontManager::SameStyle(face.style, "Regular"));
      if (!named) continue;
      if (fullName) *fullName = WideString(fonts.Resolve(doc::FontRef{face.family, face.style}, {}).fullName);
      return kFontAvailable;
    }
    return kFontNotAvailable;
  }
};

class FontFileQuery final : public CZmUnknown<IFontFileQuery> {
 public:
  explicit FontFileQuery(IZmUnknown* boss) : CZmUnknown<IFontFileQuery>(boss) {}

  bool IsCustomFontFile(const LYFile& file) const override {
    const std::filesystem::path path(file.GetPathUTF8());
    return path.has_parent_path() && path.parent_path().filename() == "Document Fonts";
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(FontMgr, kFontMgrImpl);
LAYORIA_REGISTER_IMPL(FontFileQuery, kFontFileQueryImpl);

}  // namespace layoria::package
