// The Find Font dialog's observer. Find Next selects the next run in the
// selected font (its frame, with its page brought into view) and says where
// it is; Change sets that run in the typed family and style, Change/Find
// does so and finds the next, Change All sets every run in the font; each
// change is one undo step and the list is shown again. Picking a family or
// a style in the drop-downs fills the typed names.
#include <optional>
#include <string>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/core/UIDRef.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/doc/ILayoutView.h"
#include "host/doc/ISelectionManager.h"
#include "host/package/FindFontIDs.h"
#include "host/package/IFontReplaceUtils.h"
#include "host/ui/IBooleanControlData.h"
#include "host/ui/IControlView.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/UIIDs.h"
#include "host/ui/dialog/CAlert.h"
#include "host/ui/dialog/CDialogObserver.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/PageList.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/package/FindFontImplIDs.h"
#include "layoria/package/FindFontList.h"

namespace layoria::package {
namespace {

using Font = IFontReplaceUtils::Font;
using Occurrence = IFontReplaceUtils::Occurrence;

bool SameFont(const Font& a, const Font& b) { return a.fFamily == b.fFamily && a.fStyle == b.fStyle; }

constexpr WidgetID kButtons[] = {kFindFontChangeAllWidgetID, kFindFontFindNextWidgetID, kFindFontChangeWidgetID,
                                 kFindFontChangeFindWidgetID};
constexpr WidgetID kLists[] = {kFindFontListWidgetID, kFindFontFamilyListWidgetID, kFindFontStyleListWidgetID};

class FindFontDlgObserver final : public CDialogObserver {
 public:
  explicit FindFontDlgObserver(IZmUnknown* boss) : CDialogObserver(boss) {}

  void AutoAttach() override {
    CDialogObserver::AutoAttach();
    for (WidgetID button : kButtons) AttachToWidget(button, IID_IBOOLEANCONTROLDATA);
    for (WidgetID list : kLists) AttachToWidget(list, IID_ISTRINGLISTCONTROLDATA);
  }
  void AutoDetach() override {
    for (WidgetID list : kLists) DetachFromWidget(list, IID_ISTRINGLISTCONTROLDATA);
    for (WidgetID button : kButtons) DetachFromWidget(button, IID_IBOOLEANCONTROLDATA);
    CDialogObserver::AutoDetach();
  }

  void Update(ChangeID change, ISubject* subject, ProtocolID protocol, void* data) override {
    const WidgetID widget = WidgetIDOf(subject);
    if (protocol == IID_IBOOLEANCONTROLDATA && change == kTrueStateMessage) {
      switch (widget) {
        case kFindFontChangeAllWidgetID:
          ChangeAll();
          return;
        case kFindFontFindNextWidgetID:
          FindNext();
          return;
        case kFindFontChangeWidgetID:
          Change();
          return;
        case kFindFontChangeFindWidgetID:
          ChangeAndFind();
          return;
        default:
          break;
      }
    }
    if (protocol == IID_ISTRINGLISTCONTROLDATA) {
      if (change == kListSelectionChangedMessage) Picked(widget);
      return;
    }
    CDialogObserver::Update(change, subject, protocol, data);
  }

 private:
  // The panel's widget |widgetID| (not counted: the panel holds it), or null.
  IControlView* Widget(WidgetID widgetID) const {
    InterfacePtr<IPanelControlData> children(GetPanel(), IID_IPANELCONTROLDATA);
    return children ? children->FindWidget(widgetID) : nullptr;
  }
  WideString Typed(WidgetID widgetID) const {
    InterfacePtr<ITextControlData> text(Widget(widgetID), IID_ITEXTCONTROLDATA);
    return text ? WideString(text->GetString()) : WideString();
  }
  void SetText(WidgetID widgetID, const ZmString& value) const {
    InterfacePtr<ITextControlData> text(Widget(widgetID), IID_ITEXTCONTROLDATA);
    if (text) text->SetString(value, true, false);
  }
  void Enable(WidgetID widgetID, bool enable) const {
    if (IControlView* view = Widget(widgetID)) view->Enable(enable);
  }

  // The replacement as typed; false (with a warning) without a family.
  bool Replacement(Font* to) const {
    *to = {Typed(kFindFontFamilyWidgetID), Typed(kFindFontStyleWidgetID)};
    if (to->fFamily.GetUTF8String().find_first_not_of(" \t") != std::string::npos) return true;
    CAlert::WarningAlert(ZmString("kFindFontNoFamily"));
    return false;
  }

  // Change and Change/Find act on a run found in the selected font and not
  // changed since.
  void UpdateButtons() const {
    Font selected;
    const bool changeable = fFound && FindFontList::Selected(GetPanel(), &selected) && SameFont(selected, fAtFont);
    Enable(kFindFontChangeWidgetID, changeable);
    Enable(kFindFontChangeFindWidgetID, changeable);
  }
  void ForgetFound() {
    fAt.reset();
    fFound = false;
    SetText(kFindFontFoundWidgetID, ZmString("", ZmString::kNoTranslate));
    UpdateButtons();
  }

  void Picked(WidgetID widget) {
    InterfacePtr<IDropDownListController> selection(Widget(widget), IID_IDROPDOWNLISTCONTROLLER);
    InterfacePtr<IStringListControlData> items(selection, IID_ISTRINGLISTCONTROLDATA);
    const int32 index = selection ? selection->GetSelected() : -1;
    switch (widget) {
      case kFindFontListWidgetID:
        ForgetFound();
        break;
      case kFindFontFamilyListWidgetID:
        if (items && index >= 0) {
          const ZmString family = items->GetString(index);
          SetText(kFindFontFamilyWidgetID, family);
          SetText(kFindFontStyleWidgetID,
                  ZmString(FindFontList::FillStyles(GetPanel(), WideString(family)), ZmString::kNoTranslate));
        }
        break;
      case kFindFontStyleListWidgetID:
        if (items && index >= 0) SetText(kFindFontStyleWidgetID, items->GetString(index));
        break;
      default:
        break;
    }
  }

  void FindNext() {
    Font font;
    Utils<IFontReplaceUtils> replace;
    if (!replace || !FindFontList::Selected(GetPanel(), &font)) return;
    IDocument* document = FindFontList::FrontDocument();
    const Occurrence* after = fAt && SameFont(font, fAtFont) ? &*fAt : nullptr;
    Occurrence found;
    if (!replace->FindNext(document, font, after, &found)) {
      ForgetFound();
      SetText(kFindFontFoundWidgetID, ZmString("kFindFontNotFound"));
      return;
    }
    fAt = found;
    fAtFont = font;
    fFound = true;
    Show(document, found);
    UpdateButtons();
  }

  // Selects the run's frame in the front window, brings its page into view
  // and says where the run is.
  void Show(IDocument* document, const Occurrence& found) {
    Utils<ILayoutUIUtils> layout;
    InterfacePtr<ILayoutView> view(layout ? layout->QueryFrontView() : nullptr);
    if (view && view->GetDocument() == document) {
      if (found.fPageIndex >= 0) view->ShowPage(found.fPageIndex);
      InterfacePtr<ISelectionManager> selection(view, IID_ISELECTIONMANAGER);
      if (selection) selection->SelectFrames({found.fFrameID});
    }
    ZmString where(found.fPageIndex >= 0 ? "kFindFontFoundOnPage" : "kFindFontFoundOnMaster");
    where.Translate();
    doc::DocumentWorkspace* workspace = doc::DocumentWorkspace::Current();
    const doc::PageList* pages = workspace && document ? workspace->GetPageList(::GetDataBase(document)) : nullptr;
    const WideString page(pages && found.fPageIndex >= 0 && found.fPageIndex < pages->Count()
                              ? pages->Name(found.fPageIndex)
                              : std::string());
    if (found.fPageIndex >= 0)
      where.ReplaceStringParameters(page, found.fText);
    else
      where.ReplaceStringParameters(found.fText);
    where.SetTranslatable(false);
    SetText(kFindFontFoundWidgetID, where);
  }

  // True when the run found was changed.
  bool Change() {
    Font font;
    Font to;
    Utils<IFontReplaceUtils> replace;
    if (!replace || !fFound || !FindFontList::Selected(GetPanel(), &font) || !SameFont(font, fAtFont)) return false;
    if (!Replacement(&to)) return false;
    const int32 changed = replace->ReplaceOccurrence(FindFontList::FrontDocument(), *fAt, font, to);
    if (changed < 0) CAlert::WarningAlert(ZmString("kFindFontNotReplaced"));
    // Searching goes on after the run, which is no longer in the font.
    fFound = false;
    SetText(kFindFontFoundWidgetID, ZmString("", ZmString::kNoTranslate));
    FindFontList::Fill(GetPanel(), &font);
    UpdateButtons();
    return changed > 0;
  }

  // Finds on only in the font of the run changed: when that was its last
  // run, there is nothing more to find.
  void ChangeAndFind() {
    const Font font = fAtFont;
    if (!Change()) return;
    Font selected;
    if (FindFontList::Selected(GetPanel(), &selected) && SameFont(selected, font)) {
      FindNext();
      return;
    }
    ForgetFound();
    SetText(kFindFontFoundWidgetID, ZmString("kFindFontNotFound"));
  }

  void ChangeAll() {
    Font font;
    Font to;
    Utils<IFontReplaceUtils> replace;
    if (!FindFontList::Selected(GetPanel(), &font) || !Replacement(&to)) return;
    if (replace && replace->ReplaceFont(FindFontList::FrontDocument(), font, to) < 0)
      CAlert::WarningAlert(ZmString("kFindFontNotReplaced"));
    FindFontList::Fill(GetPanel());
    ForgetFound();
  }

  std::optional<Occurrence> fAt;  // where searching goes on from
  Font fAtFont;                   // the font fAt was found in
  bool fFound = false;            // fAt is a run found and not changed since
};

}  // namespace

LAYORIA_REGISTER_IMPL(FindFontDlgObserver, kFindFontDlgObserverImpl);

}  // namespace layoria::package
