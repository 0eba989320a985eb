// The Find Font dialog's observer: Change All sets every run in the selected
// font in the typed family and style, as one undo step, and shows the list
// again.
#include <string>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/core/Utils.h"
#include "host/package/FindFontIDs.h"
#include "host/package/IFontReplaceUtils.h"
#include "host/ui/IBooleanControlData.h"
#include "host/ui/IControlView.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/UIIDs.h"
#include "host/ui/dialog/CAlert.h"
#include "host/ui/dialog/CDialogObserver.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/package/FindFontImplIDs.h"
#include "layoria/package/FindFontList.h"

namespace layoria::package {
namespace {

class FindFontDlgObserver final : public CDialogObserver {
 public:
  explicit FindFontDlgObserver(IZmUnknown* boss) : CDialogObserver(boss) {}

  void AutoAttach() override {
    CDialogObserver::AutoAttach();
    AttachToWidget(kFindFontChangeAllWidgetID, IID_IBOOLEANCONTROLDATA);
  }
  void AutoDetach() override {
    DetachFromWidget(kFindFontChangeAllWidgetID, IID_IBOOLEANCONTROLDATA);
    CDialogObserver::AutoDetach();
  }

  void Update(ChangeID change, ISubject* subject, ProtocolID protocol, void* data) override {
    if (WidgetIDOf(subject) == kFindFontChangeAllWidgetID && change == kTrueStateMessage) {
      ChangeAll();
      return;
    }
    CDialogObserver::Update(change, subject, protocol, data);
  }

 private:
  void ChangeAll() {
    InterfacePtr<IPanelControlData> children(GetPanel(), IID_IPANELCONTROLDATA);
    if (!children) return;
    InterfacePtr<IDropDownListController> selection(children->FindWidget(kFindFontListWidgetID),
                                                    IID_IDROPDOWNLISTCONTROLLER);
    const auto typed = [&children](WidgetID widgetID) {
      InterfacePtr<ITextControlData> text(children->FindWidget(widgetID), IID_ITEXTCONTROLDATA);
      return text ? WideString(text->GetString()) : WideString();
    };
    IDocument* document = FindFontList::FrontDocument();
    const std::vector<IFontReplaceUtils::Font> fonts = FindFontList::Fonts(document);
    const int32 index = selection ? selection->GetSelected() : -1;
    if (index < 0 || index >= static_cast<int32>(fonts.size())) return;
    const IFontReplaceUtils::Font to{typed(kFindFontFamilyWidgetID), typed(kFindFontStyleWidgetID)};
    if (to.fFamily.GetUTF8String().find_first_not_of(" \t") == std::string::npos) {
      CAlert::WarningAlert(ZmString("kFindFontNoFamily"));
      return;
    }
    Utils<IFontReplaceUtils> replace;
    if (replace && replace->ReplaceFont(document, fonts[index], to) < 0)
      CAlert::WarningAlert(ZmString("kFindFontNotReplaced"));
    FindFontList::Fill(GetPanel());
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(FindFontDlgObserver, kFindFontDlgObserverImpl);

}  // namespace layoria::package
