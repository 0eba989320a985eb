// The lines of the Find Font list: "Family Style — status", where the status
// is how the font resolves for the document (installed, in the document's
// fonts folder, or missing); and the drop-downs of installed families and
// styles.
#include "layoria/package/FindFontList.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "host/core/ISession.h"
#include "host/core/InterfacePtr.h"
#include "host/core/Utils.h"
#include "host/core/ZmString.h"
#include "host/doc/IDocument.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/package/FindFontIDs.h"
#include "host/package/IFontMgr.h"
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

// Answers a string key, not text; Fill translates it. Without a package session, a current
// workspace or a model for the document nothing can be resolved, so the font counts as missing.
const char* StatusKey(IDocument* document, const IFontReplaceUtils::Font& font) {
  PackageSession* session = PackageSession::Current();
  const doc::Document* model = doc::DocumentWorkspace::Current() ? doc::DocumentWorkspace::ModelOf(document) : nullptr;
  if (!session || !model) return "kFindFontMissing";
  // A document that has never been saved has no file and so no fonts folder; the resolver then
  // gets an empty path.
  const std::filesystem::path folder = model->file.empty() ? std::filesystem::path() : model->DocumentFontsFolder();
  const doc::ResolvedFont resolved =
      session->Fonts().Resolve(doc::FontRef{font.fFamily.GetUTF8String(), font.fStyle.GetUTF8String()}, folder);
  switch (resolved.status) {
    case doc::FontStatus::Installed:
      return "kFindFontInstalled";
    case doc::FontStatus::DocumentInstalled:
      return "kFindFontDocumentInstalled";
    // A status other than the two above reads as missing, so a status added to the enum later
    // lands here until it gets its own case.
    default:
      return "kFindFontMissing";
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

// Rebuilds the whole list from the front document. It does nothing when the panel lacks the list
// widget or one of its two interfaces.
void FindFontList::Fill(IControlView* panel, const IFontReplaceUtils::Font* keep) {
  InterfacePtr<IPanelControlData> children(panel, IID_IPANELCONTROLDATA);
  IControlView* listView = children ? children->FindWidget(kFindFontListWidgetID) : nullptr;
  InterfacePtr<IStringListControlData> list(listView, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IDropDownListController> selection(listView, IID_IDROPDOWNLISTCONTROLLER);
  if (!list || !selection) return;
  // Read before SetStrings replaces the lines, because this index is the fallback when |keep| is
  // null or no longer listed.
  int32 selected = selection->GetSelected();
  IDocument* document = FrontDocument();
  const std::vector<IFontReplaceUtils::Font> fonts = Fonts(document);
  std::vector<ZmString> lines;
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    const IFontReplaceUtils::Font& font = fonts[i];
    // Family and style must be equal as written here, unlike the looser matching in
    // FontReplaceUtils. The index of the font equals the index of its line, as one line is added
    // for each font.
    if (keep && font.fFamily == keep->fFamily && font.fStyle == keep->fStyle) selected = static_cast<int32>(i);
    ZmString status(StatusKey(document, font));
    status.Translate();
    const std::string line =
        font.fFamily.GetUTF8String() + " " + font.fStyle.GetUTF8String() + " \u2014 " + status.GetUTF8String();
    // The status is already translated and the font's names are not keys, so the finished line
    // must not be translated again.
    lines.emplace_back(line.c_str(), ZmString::kNoTranslate);
  }
  list->SetStrings(lines, true, false);
  const int32 count = static_cast<int32>(lines.size());
  // With index 3 selected in a list that shrinks from four fonts to three, the clamp gives 2; a
  // negative index, meaning no selection, becomes 0. The count check has to come first, since
  // clamping to the range 0 to -1 is undefined.
  if (count > 0) selection->Select(std::clamp<int32>(selected, 0, count - 1), true, false);
  for (WidgetID button : {kFindFontChangeAllWidgetID, kFindFontFindNextWidgetID})
    if (IControlView* view = children->FindWidget(button)) view->Enable(count > 0);
}

// Collects the fonts anew and reads the selected line as an index into them. That only fits while
// the list shows the same fonts in the same order, so Fill must run after a change to the
// document's fonts. |font| may be null when the caller only asks whether a line is selected.
bool FindFontList::Selected(IControlView* panel, IFontReplaceUtils::Font* font) {
  InterfacePtr<IPanelControlData> children(panel, IID_IPANELCONTROLDATA);
  InterfacePtr<IDropDownListController> selection(children ? children->FindWidget(kFindFontListWidgetID) : nullptr,
                                                  IID_IDROPDOWNLISTCONTROLLER);
  const std::vector<IFontReplaceUtils::Font> fonts = Fonts(FrontDocument());
  const int32 index = selection ? selection->GetSelected() : -1;
  // Covers a missing list, no selection, and an index left over from a longer list.
  if (index < 0 || index >= static_cast<int32>(fonts.size())) return false;
  if (font) *font = fonts[static_cast<std::size_t>(index)];
  return true;
}

namespace {

// Fills one drop-down for FillFamilies and FillStyles. A |select| outside the items, such as -1,
// clears the selection instead of picking a line.
void SetItems(IControlView* panel, WidgetID widgetID, const std::vector<WideString>& names, int32 select) {
  InterfacePtr<IPanelControlData> children(panel, IID_IPANELCONTROLDATA);
  IControlView* view = children ? children->FindWidget(widgetID) : nullptr;
  InterfacePtr<IStringListControlData> list(view, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IDropDownListController> selection(view, IID_IDROPDOWNLISTCONTROLLER);
  if (!list || !selection) return;
  std::vector<ZmString> items;
  items.reserve(names.size());
  for (const WideString& name : names) items.emplace_back(name, ZmString::kNoTranslate);
  list->SetStrings(items, true, false);
  if (select >= 0 && select < static_cast<int32>(items.size()))
    selection->Select(select, true, false);
  else
    selection->Deselect(true, false);
  // A drop-down without items is disabled; a later call with items enables it again.
  view->Enable(!items.empty());
}

}  // namespace

void FindFontList::FillFamilies(IControlView* panel) {
  InterfacePtr<IFontMgr> fonts(GetExecutionContextSession(), IID_IFONTMGR);
  SetItems(panel, kFindFontFamilyListWidgetID, fonts ? fonts->GetFamilyNames() : std::vector<WideString>{}, -1);
  // Styles belong to a family, and none is chosen yet, so styles left from an earlier choice must
  // go.
  SetItems(panel, kFindFontStyleListWidgetID, {}, -1);
}

WideString FindFontList::FillStyles(IControlView* panel, const WideString& family) {
  InterfacePtr<IFontMgr> fonts(GetExecutionContextSession(), IID_IFONTMGR);
  const std::vector<WideString> styles = fonts ? fonts->GetStyleNames(family) : std::vector<WideString>{};
  // The first style is the fallback: Light, Regular, Bold chooses index 1, Light, Bold stays at 0,
  // and no styles at all gives -1, which SetItems turns into no selection.
  int32 chosen = styles.empty() ? -1 : 0;
  for (std::size_t i = 0; i < styles.size(); ++i)
    if (doc::FontManager::SameStyle(styles[i].GetUTF8String(), "Regular")) {
      // SameStyle decides what counts as regular, so the chosen name can be spelt differently from
      // "Regular"; the caller gets the spelling that the list shows.
      chosen = static_cast<int32>(i);
      break;
    }
  SetItems(panel, kFindFontStyleListWidgetID, styles, chosen);
  return chosen < 0 ? WideString() : styles[static_cast<std::size_t>(chosen)];
}

}  // namespace layoria::package
