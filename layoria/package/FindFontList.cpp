// The lines of the Find Font list: "Family Style — status", where the status
// is how the font resolves for the document (installed, in the document's
// fonts folder, or missing).
#include "layoria/package/FindFontList.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "host/core/InterfacePtr.h"
#include "host/core/Utils.h"
#include "host/core/ZmString.h"
#include "host/doc/IDocument.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/package/FindFontIDs.h"
#include "host/ui/IControlView.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IStringListControlData.h"
#include "layoria/doc/FontManager.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/package/PackageSession.h"

namespace layoria::package {
namespace {

const char* StatusKey(IDocument* document, const IFontReplaceUtils::Font& font) {
  PackageSession* session = PackageSession::Current();
  const doc::Document* model = doc::DocumentWorkspace::Current() ? doc::DocumentWorkspace::ModelOf(document) : nullptr;
  if (!session || !model) return "kFindFontMissing";
  const std::filesystem::path folder = model->file.empty() ? std::filesystem::path() : model->DocumentFontsFolder();
  const doc::ResolvedFont resolved =
      session->Fonts().Resolve(doc::FontRef{font.fFamily.GetUTF8String(), font.fStyle.GetUTF8String()}, folder);
  switch (resolved.status) {
    case doc::FontStatus::Installed: return "kFindFontInstalled";
    case doc::FontStatus::DocumentInstalled: return "kFindFontDocumentInstalled";
    default: return "kFindFontMissing";
  }
}

}  // namespace

IDocument* FindFontList::FrontDocument() {
  Utils<ILayoutUIUtils> layout;
  return layout ? layout->GetFrontDocument() : nullptr;
}

std::vector<IFontReplaceUtils::Font> FindFontList::Fonts(IDocument* document) {
  Utils<IFontReplaceUtils> fonts;
  return fonts && document ? fonts->GetDocumentFonts(document) : std::vector<IFontReplaceUtils::Font>{};
}

void FindFontList::Fill(IControlView* panel) {
  InterfacePtr<IPanelControlData> children(panel, IID_IPANELCONTROLDATA);
  IControlView* listView = children ? children->FindWidget(kFindFontListWidgetID) : nullptr;
  InterfacePtr<IStringListControlData> list(listView, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IDropDownListController> selection(listView, IID_IDROPDOWNLISTCONTROLLER);
  if (!list || !selection) return;
  const int32 selected = selection->GetSelected();
  IDocument* document = FrontDocument();
  std::vector<ZmString> lines;
  for (const IFontReplaceUtils::Font& font : Fonts(document)) {
    ZmString status(StatusKey(document, font));
    status.Translate();
    const std::string line = font.fFamily.GetUTF8String() + " " + font.fStyle.GetUTF8String() + " \u2014 " +
                             status.GetUTF8String();
    lines.emplace_back(line.c_str(), ZmString::kNoTranslate);
  }
  list->SetStrings(lines, true, false);
  const int32 count = static_cast<int32>(lines.size());
  if (count > 0) selection->Select(std::clamp<int32>(selected, 0, count - 1), true, false);
  if (IControlView* change = children->FindWidget(kFindFontChangeAllWidgetID)) change->Enable(count > 0);
}

}  // namespace layoria::package
