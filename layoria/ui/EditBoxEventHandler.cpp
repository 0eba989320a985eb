// Edit boxes (kEditBoxEventHandlerImpl): a click gives the box the keyboard
// focus and places the caret (a drag selects); characters are typed at the
// caret, replacing the selection; the caret keys, Backspace and Delete
// edit; Control-A selects all. Return and Enter end the edit (in a
// multi-line box they start a new line). A box whose text is not valid
// (a numeric box out of its range, a page range that is not one, a text its
// ITextDataValidation refuses) does not commit and does not let the focus go.
#include "host/core/ZmString.h"
#include "host/ui/EventUtils.h"
#include "host/ui/IEditBoxAttributes.h"
#include "host/ui/IEditBoxLimits.h"
#include "host/ui/IPageRangeData.h"
#include "host/ui/ITextDataValidation.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/LMControlEventHandler.h"
#include "host/ui/LMEditBoxView.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/UIRuntime.h"
#include "layoria/ui/WidgetHelpers.h"

namespace layoria {

namespace {
class EditBoxEventHandler final : public LMControlEventHandler {
public:
  explicit EditBoxEventHandler(IZmUnknown* boss) : LMControlEventHandler(boss) {}

  bool LButtonDn(IEvent* e) override {
    if (!IsViewActive()) return LMControlEventHandler::LButtonDn(e);
    LMEditBoxView* view = View();
    if (!EventUtils::HasKeyFocus(this) && !EventUtils::SetKeyFocus(this)) return true;  // another box kept it
    if (!view) return true;
    const int32 position = view->PositionAt(ViewPoint(e).X());
    view->SetSelection(e->ShiftKeyDown() ? view->GetAnchor() : position, position);
    fDragging = true;
    return true;
  }
  bool LButtonDblClk(IEvent* e) override {
    if (!IsViewActive()) return LMControlEventHandler::LButtonDblClk(e);
    if (LMEditBoxView* view = View()) view->SelectAll();
    return true;
  }
  bool MouseDrag(IEvent* e) override {
    LMEditBoxView* view = View();
    if (fDragging && view) view->SetSelection(view->GetAnchor(), view->PositionAt(ViewPoint(e).X()));
    return true;
  }
  bool LButtonUp(IEvent*) override {
    fDragging = false;
    return true;
  }

  bool KeyDown(IEvent* e) override {
    LMEditBoxView* view = View();
    if (!view || !IsViewActive()) return false;
    const VirtualKey key = e->GetVirtualKey();
    const bool shift = e->ShiftKeyDown();
    if (key >= kVirtualNumpad0Key && key <= kVirtualNumpad9Key && !e->ControlKeyDown() && !e->AltKeyDown())
      return Type(static_cast<UTF32TextChar>(U'0' + (key - kVirtualNumpad0Key)));
    switch (key) {
      case kVirtualCharKey:
        if (e->ControlKeyDown() && (e->GetChar() == U'a' || e->GetChar() == U'A')) {
          view->SelectAll();
          return true;
        }
        if (e->ControlKeyDown() || e->AltKeyDown()) return false;  // shortcuts go on
        return Type(e->GetChar());
      case kVirtualLeftArrowKey:
      case kVirtualRightArrowKey: {
        const bool left = key == kVirtualLeftArrowKey;
        int32 caret = view->GetCaret();
        if (!shift && view->HasSelection())
          caret = left ? std::min(view->GetCaret(), view->GetAnchor()) : std::max(view->GetCaret(), view->GetAnchor());
        else
          caret += left ? -1 : 1;
        view->SetSelection(shift ? view->GetAnchor() : caret, caret);
        return true;
      }
      case kVirtualHomeKey:
      case kVirtualEndKey: {
        const int32 caret = key == kVirtualHomeKey ? 0 : Text().CharCount();
        view->SetSelection(shift ? view->GetAnchor() : caret, caret);
        return true;
      }
      case kVirtualBackspaceKey:
      case kVirtualDeleteKey: {
        if (view->HasSelection()) {
          ReplaceSelection(WideString());
        } else {
          const int32 at = view->GetCaret() - (key == kVirtualBackspaceKey ? 1 : 0);
          if (at < 0 || at >= Text().CharCount()) return true;
          view->SetSelection(at, at + 1, false);
          ReplaceSelection(WideString());
        }
        return true;
      }
      case kVirtualReturnKey:
      case kVirtualEnterKey: {
        InterfacePtr<IEditBoxAttributes> attributes(this, IID_IEDITBOXATTRIBUTES);
        if (attributes && attributes->WantsReturnKey()) return Type(U'\n');
        // A valid text commits and the key goes on (a dialog's default
        // button); a text that is not valid keeps the key.
        return !Commit();
      }
      default:
        return false;
    }
  }

  bool CanHaveKeyFocus() const override { return IsViewActive(); }

  bool WillingToGiveUpKeyFocus() override { return IsValid(true); }

  void BecomeKeyFocus() override {
    fTextAtFocus = Text();
    if (LMEditBoxView* view = View()) {
      view->SetShowsCaret(true);
      view->SelectAll();
    }
  }

  void GiveUpKeyFocus() override {
    fDragging = false;
    if (LMEditBoxView* view = View()) {
      view->SetShowsCaret(false);
      view->SetSelection(view->GetCaret(), view->GetCaret());
    }
    if (Text() != fTextAtFocus) {
      fTextAtFocus = Text();
      WidgetHelpers::Broadcast(this, kTextCommittedMessage, IID_ITEXTCONTROLDATA);
    }
  }

private:
  // The caret and the selection are state of the edit box's own view class
  // (typing works on the text data whatever the view; a view of another
  // class simply shows no caret).
  LMEditBoxView* View() const { return dynamic_cast<LMEditBoxView*>(GetView()); }

  WideString Text() const {
    InterfacePtr<ITextControlData> data(this, IID_ITEXTCONTROLDATA);
    if (!data) return WideString();
    ZmString text = data->GetString();
    text.Translate();
    return text;
  }

  bool Type(UTF32TextChar c) {
    if (c == 0) return false;
    InterfacePtr<IEditBoxLimits> limits(this, IID_IEDITBOXLIMITS);
    if (limits && !limits->AcceptsCharacter(c)) return true;  // not a character of a number: ignored
    if (c == U'\n' || c == U'\r') {
      InterfacePtr<IEditBoxAttributes> attributes(this, IID_IEDITBOXATTRIBUTES);
      if (!attributes || !attributes->IsMultiLine()) return true;
    }
    ReplaceSelection(WideString::FromChar(c));
    return true;
  }

  void ReplaceSelection(const WideString& with) {
    LMEditBoxView* view = View();
    InterfacePtr<ITextControlData> data(this, IID_ITEXTCONTROLDATA);
    if (!view || !data) return;
    WideString text = Text();
    const int32 from = std::min(view->GetCaret(), view->GetAnchor());
    const int32 to = std::max(view->GetCaret(), view->GetAnchor());
    text.Remove(from, to - from);
    WideString inserted = with;
    InterfacePtr<IEditBoxAttributes> attributes(this, IID_IEDITBOXATTRIBUTES);
    if (attributes && attributes->GetMaxLength() > 0) {
      const int32 room = attributes->GetMaxLength() - text.CharCount();
      if (room <= 0 && !inserted.empty()) return;  // full: the key does nothing
      if (inserted.CharCount() > room) inserted.SetCharCount(room);
    }
    text.Insert(inserted, from);
    // Set the caret first, so that observers of the change see it in place.
    data->SetString(ZmString::Text(text), true, false);
    view->SetSelection(from + inserted.CharCount(), from + inserted.CharCount());
    WidgetHelpers::Broadcast(this, kTextChangedMessage, IID_ITEXTCONTROLDATA);
  }

  bool IsValid(bool report) {
    ZmString message;
    const WideString text = Text();
    InterfacePtr<IEditBoxLimits> limits(this, IID_IEDITBOXLIMITS);
    bool valid = !limits || limits->Validate(text, &message);
    InterfacePtr<IPageRangeData> pages(this, IID_IPAGERANGEDATA);
    if (valid && pages && !text.IsAllWhiteSpace() && !pages->IsWellFormed(text)) {
      valid = false;
      message = ZmString::Translated(WideString("kPageRangeNotValid"));
    }
    InterfacePtr<ITextDataValidation> check(this, IID_ITEXTDATAVALIDATION);
    if (valid && check && !check->ValidateText(text)) {
      valid = false;
      message = check->GetErrorString();
    }
    if (!valid && report) {
      UIRuntime::ReportValidationFailure(GetView(), message);
      if (LMEditBoxView* view = View()) view->SelectAll();
    }
    return valid;
  }

  bool Commit() {
    if (!IsValid(true)) return false;
    fTextAtFocus = Text();
    WidgetHelpers::Broadcast(this, kTextCommittedMessage, IID_ITEXTCONTROLDATA);
    return true;
  }

  bool fDragging = false;
  WideString fTextAtFocus;
};
}  // namespace

LAYORIA_REGISTER_IMPL(EditBoxEventHandler, kEditBoxEventHandlerImpl);

}  // namespace layoria
