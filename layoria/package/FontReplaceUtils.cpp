// IFontReplaceUtils of kUtilsBoss: the document's fonts (FontUsage) and
// their replacement through one ModifyDocumentCmd.
#include <string>

#include "host/core/CZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/core/ZmString.h"
#include "host/doc/IDocument.h"
#include "host/package/IFontReplaceUtils.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/FontManager.h"
#include "layoria/doc/FontUsage.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/doc/objects/ModifyDocumentCmd.h"
#include "layoria/package/PackageImplIDs.h"

namespace layoria::package {
namespace {

int32 ReplaceIn(std::vector<doc::Frame>& frames, const doc::FontRef& from, const doc::FontRef& to) {
  int32 changed = 0;
  for (doc::Frame& frame : frames) {
    if (!frame.text) continue;
    for (doc::Paragraph& paragraph : frame.text->paragraphs)
      for (doc::TextRun& run : paragraph.runs)
        if (doc::FontManager::SameFamily(run.font.family, from.family) &&
            doc::FontManager::SameStyle(run.font.style, from.style)) {
          run.font = to;
          ++changed;
        }
  }
  return changed;
}

class FontReplaceUtils final : public CZmUnknown<IFontReplaceUtils> {
 public:
  explicit FontReplaceUtils(IZmUnknown* boss) : CZmUnknown<IFontReplaceUtils>(boss) {}

  std::vector<Font> GetDocumentFonts(const IDocument* document) const override {
    std::vector<Font> fonts;
    const doc::Document* model =
        document && doc::DocumentWorkspace::Current() ? doc::DocumentWorkspace::ModelOf(document) : nullptr;
    if (!model) return fonts;
    for (const doc::FontUse& use : doc::FontUsage::Collect(*model))
      fonts.push_back({WideString(use.font.family), WideString(use.font.style)});
    return fonts;
  }

  int32 ReplaceFont(IDocument* document, const Font& from, const Font& to) override {
    doc::DocumentWorkspace* workspace = doc::DocumentWorkspace::Current();
    IDataBase* db = document ? ::GetDataBase(document) : nullptr;
    if (!workspace || !db || !workspace->IsOpen(db) || to.fFamily.empty()) return -1;
    const doc::FontRef source{from.fFamily.GetUTF8String(), from.fStyle.GetUTF8String()};
    const doc::FontRef target{to.fFamily.GetUTF8String(), to.fStyle.empty() ? "Regular" : to.fStyle.GetUTF8String()};
    int32 changed = 0;
    const ErrorCode error =
        doc::ModifyDocumentCmd::Process(db, ZmString("kReplaceFontCmd"), [&](doc::Document& copy, std::string*) {
          changed = 0;
          for (doc::MasterPage& master : copy.masters) changed += ReplaceIn(master.frames, source, target);
          for (doc::Page& page : copy.pages) changed += ReplaceIn(page.frames, source, target);
          return true;
        });
    return error == kSuccess ? changed : -1;
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(FontReplaceUtils, kFontReplaceUtilsImpl);

}  // namespace layoria::package
