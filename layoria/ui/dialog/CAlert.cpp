// CAlert: alerts are modal dialogs made from the host's alert view, laid out
// for their message and buttons. See host/ui/dialog/CAlert.h.
#include "host/ui/dialog/CAlert.h"

#include <algorithm>
#include <set>

#include "host/core/DebugAssert.h"
#include "host/core/IPreferences.h"
#include "host/core/ISession.h"
#include "host/core/LocaleSetting.h"
#include "host/ui/ILineBreaker.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/IWindow.h"
#include "host/ui/dialog/IDialogMgr.h"
#include "host/ui/DrawStringUtils.h"
#include "layoria/core/Application.h"
#include "layoria/core/RunContext.h"
#include "layoria/ui/dialog/AlertPanel.h"
#include "layoria/ui/dialog/Dialog.h"
#include "layoria/ui/dialog/DialogDriverState.h"

using namespace layoria;

namespace {
// What the alerts of one run keep: the IDs answered "don't show again"
// without being remembered, and whether alerts are shown at all.
class AlertSession final : public RunRegistry {
public:
  // Each answer with the box checked adds its ID here, including those also written to the
  // preferences. Lifting a suppression therefore means clearing both places.
  std::set<int32> fSuppressed;
  bool fShowAlerts = true;
};

LAYORIA_RUN_REGISTRY(AlertSession, RunRank::kDialogs);

// The result may be null, and each caller tests it: without a session nothing is suppressed for
// the run and alerts count as shown.
AlertSession* Session() { return RunContext::Find<AlertSession>(); }

// ID 42 gives "AlertSuppressed.42". The key is stored in the preferences, so a changed prefix
// would lose the suppressions already saved.
WideString PreferenceKey(int32 suppressID) { return WideString("AlertSuppressed." + std::to_string(suppressID)); }

InterfacePtr<IPreferences> Preferences() {
  ISession* session = GetExecutionContextSession();
  return InterfacePtr<IPreferences>(session ? session->QueryPreferences() : nullptr);
}

// Takes its argument by value, so the translation changes only the copy and the caller's string
// stays as it was.
WideString Shown(ZmString text) {
  text.Translate();
  return text;
}

// What one alert shows. Button n is fButtons[n - 1]; fDefault and fCancel are button numbers, with
// 0 for none, and must not name an empty button. The public functions ensure this and supply at
// least one button.
struct AlertSpec {
  ZmString fMessage;
  ZmString fButtons[3];  // empty: no such button
  int16 fDefault = 1;
  int16 fCancel = 0;
  int32 fIcon = CAlert::kNoIcon;
  bool fDontShowAgain = false;
  ZmString fCheckBoxText;
  int32 fSuppressID = 0;
};

struct AlertOutcome {
  int16 fButton = 0;
  bool fBoxChecked = false;
  std::size_t fRecord = 0;  // the index of the alert's record
};

constexpr ZmReal kMargin = 16.0;
// The icon is drawn from 16 to 48 in AlertPanelView, and another 16 units of space give 64. Change
// the two together.
constexpr ZmReal kTextLeft = 64.0;  // right of the icon
constexpr ZmReal kButtonHeight = 24.0;
constexpr ZmReal kButtonGap = 10.0;
constexpr ZmReal kMinButtonWidth = 84.0;
constexpr ZmReal kCheckBoxHeight = 20.0;

IControlView* Child(IControlView* panel, WidgetID widgetID) {
  InterfacePtr<IPanelControlData> children(panel, IID_IPANELCONTROLDATA);
  return children ? children->FindWidget(widgetID, 1) : nullptr;
}

void SetText(IControlView* widget, const ZmString& text) {
  InterfacePtr<ITextControlData> data(widget, IID_ITEXTCONTROLDATA);
  if (data) data->SetString(text, false, false);
}

// Lays the alert out: the message broken to the text column, the check box
// below it, the buttons in a row at the bottom right (mirrored in a
// right-to-left locale), and the panel sized to hold them.
void LayOut(IControlView* panel, const AlertSpec& spec, IAlertData* data) {
  // The panel is widened to at least 360 but never narrowed. At 360 the text column is 280 wide
  // with an icon (360 - 64 - 16) and 328 without.
  const ZmReal width = std::max<ZmReal>(panel->GetFrame().Width(), 360.0);
  const bool mirrored = LocaleSetting::IsRightToLeft();
  const ZmReal textLeft = spec.fIcon == CAlert::kNoIcon ? kMargin : kTextLeft;
  const ZmReal textWidth = width - textLeft - kMargin;

  IControlView* message = Child(panel, kAlertMessageWidgetID);
  ZmReal y = kMargin;
  if (message) {
    // Lines are broken on the translated text, because the length of an untranslated key says
    // nothing about the message.
    const WideString text = Shown(spec.fMessage);
    SetText(message, spec.fMessage);
    ZmReal height = 20.0;
    InterfacePtr<ILineBreaker> breaker(message, IID_ILINEBREAKER);
    if (breaker) {
      breaker->CreateLineBreaks(text, textWidth - 4.0, message->GetInterfaceFont());
      const ZmReal lineHeight = DrawStringUtils::GetLineHeight(message->GetInterfaceFont()) + 2.0;
      // An empty message still gets one line. With a lineHeight of 16, three lines need 3 * 16 + 6
      // = 54 units, while one line gives 22 and is raised to 32 below.
      height = std::max<ZmReal>(1, breaker->GetNumLines()) * lineHeight + 6.0;
    }
    height = std::max<ZmReal>(height, 32.0);
    message->SetFrame(ZmRect(textLeft, y, textLeft + textWidth, y + height), false);
    y += height + 10.0;
  }
  if (IControlView* box = Child(panel, kAlertDontShowAgainWidgetID)) {
    // A hidden box leaves y alone, so the buttons move up into its place.
    box->Show(spec.fDontShowAgain);
    if (spec.fDontShowAgain) {
      SetText(box, spec.fCheckBoxText.empty() ? ZmString("kDontShowAgain") : spec.fCheckBoxText);
      box->SetFrame(ZmRect(textLeft, y, textLeft + textWidth, y + kCheckBoxHeight), false);
      y += kCheckBoxHeight + 10.0;
    }
  }
  // Keeps the buttons below the icon, which ends at 48. The shortest message without a check box
  // leaves y at 16 + 32 + 10 = 58, which becomes 64.
  y = std::max<ZmReal>(y, 64.0);

  // Buttons, button 1 first from the left (from the right when mirrored),
  // the row aligned to the trailing edge.
  std::vector<std::pair<int16, ZmReal>> row;
  ZmReal rowWidth = 0.0;
  for (int16 n = 1; n <= 3; ++n) {
    IControlView* button = Child(panel, AlertPanel::ButtonWidget(n));
    if (!button) continue;
    const bool shown = !spec.fButtons[n - 1].empty();
    button->Show(shown);
    if (!shown) continue;
    SetText(button, spec.fButtons[n - 1]);
    // A label 50 wide would give 74 and is raised to the minimum of 84; one 90 wide gives 114.
    const ZmReal w = std::max(kMinButtonWidth,
                              DrawStringUtils::GetStringWidth(Shown(spec.fButtons[n - 1]), button->GetInterfaceFont()) + 24.0);
    row.emplace_back(n, w);
    rowWidth += w + (row.size() > 1 ? kButtonGap : 0.0);
    // Numbers are added before any mirroring, so this list stays in ascending order. It is not
    // cleared here, so lay out each alert's data only once.
    data->fButtons.push_back(n);
  }
  // The gap is counted from the second button on: widths of 84 and 114 make a row of 208, which
  // starts at 360 - 16 - 208 = 136 in a panel 360 wide.
  ZmReal x = mirrored ? kMargin : width - kMargin - rowWidth;
  // Placement below still runs from left to right, so reversing the row puts button 1 at the far
  // right.
  if (mirrored) std::reverse(row.begin(), row.end());
  for (const auto& [n, w] : row) {
    // The child needs no null test, since only buttons that were found got into the row.
    Child(panel, AlertPanel::ButtonWidget(n))->SetFrame(ZmRect(x, y, x + w, y + kButtonHeight), false);
    x += w + kButtonGap;
  }
  const ZmReal height = y + kButtonHeight + kMargin;
  panel->Resize(width, height, false);
  if (mirrored) {
    // The icon's side and the text column swap; the text itself reads from the right.
    for (WidgetID id : {kAlertMessageWidgetID, kAlertDontShowAgainWidgetID})
      if (IControlView* widget = Child(panel, id)) {
        // Reflects the frame about the panel's middle: at width 360, a column from 64 to 344 moves
        // to 16 to 296. This needs the final width and the frames set above.
        const ZmRect f = widget->GetFrame();
        widget->SetFrame(ZmRect(width - f.Right(), f.Top(), width - f.Left(), f.Bottom()), false);
        widget->SetJustification(kJustifyRight, false);
      }
  }
}

// Records the alert, shows it unless alerts are off, plays a prepared answer if one is waiting,
// then waits for the dialog and completes the record. The button returned is never 0 as long as
// the spec has at least one button, whichever way the function ends.
AlertOutcome RunAlert(const AlertSpec& spec) {
  DialogDriverState* running = DialogDriverState::Current();
  if (!running) {
    ZmAssertFail("CAlert: no host runs; the alert is not shown");
    // The index 0 refers to no record here. WarningAlertWithDontShowAgain, which uses the index,
    // makes the same test beforehand and does not get this far.
    return AlertOutcome{spec.fDefault ? spec.fDefault : int16(1), false, 0};
  }
  DialogDriverState& state = *running;
  AlertRecord record;
  record.fMessage = Shown(spec.fMessage);
  for (const ZmString& button : spec.fButtons)
    if (!button.empty()) record.fButtons.push_back(Shown(button));
  record.fDefaultButton = spec.fDefault;
  record.fCancelButton = spec.fCancel;
  record.fIcon = spec.fIcon;
  record.fSuppressID = spec.fSuppressID;
  record.fHasDontShowAgain = spec.fDontShowAgain;
  const std::size_t index = state.AddAlertRecord(record);
  // (the record is looked up by index again below: nested alerts may add more)

  // Without a default the close box answers the first button there is.
  int16 fallback = spec.fCancel ? spec.fCancel : spec.fDefault;
  if (fallback == 0)
    for (int16 n = 1; n <= 3 && !fallback; ++n)
      if (!spec.fButtons[n - 1].empty()) fallback = n;

  // With alerts off, the default button is the answer, ahead of the cancel button that closing the
  // dialog would prefer.
  if (!CAlert::GetShowAlerts()) {
    AlertRecord* done = state.GetAlertRecord(index);
    done->fOutcome = AlertRecord::kNotShown;
    done->fResult = spec.fDefault ? spec.fDefault : fallback;
    return AlertOutcome{done->fResult, false, index};
  }

  InterfacePtr<IDialogMgr> mgr(DialogMgrUtils::QueryDialogMgr());
  const RsrcSpec view{LocaleSetting::GetLocale().GetCode(), kLayoriaHostPluginID, kViewRsrcType, kAlertViewRsrcID};
  InterfacePtr<IDialog> dialog(mgr ? mgr->CreateNewDialog(view, IDialog::kModal) : nullptr);
  Dialog* host = Dialog::From(dialog.get());
  InterfacePtr<IAlertData> data(dialog ? dialog->GetDialogPanel() : nullptr, IID_IALERTDATA);
  if (!host || !data) {
    ZmAssertFail("CAlert: the alert dialog cannot be made");
    state.GetAlertRecord(index)->fOutcome = AlertRecord::kUnanswered;
    return AlertOutcome{fallback, false, index};
  }
  // The data must be filled before the dialog opens, because the panel's view takes its icon and
  // ring from it.
  data->fIcon = spec.fIcon;
  data->fDefaultButton = spec.fDefault;
  data->fCancelButton = spec.fCancel;
  IControlView* panel = dialog->GetDialogPanel();
  LayOut(panel, spec, data.get());
  // The window can be sized only now, as the panel's height is known once LayOut has placed the
  // buttons.
  dialog->GetWindow()->SetContentSize(panel->GetFrame().Width(), panel->GetFrame().Height());
  dialog->GetWindow()->SetTitle(ZmString("kAlertTitle"));
  host->SetKeyButtons(spec.fDefault ? AlertPanel::ButtonWidget(spec.fDefault) : kInvalidWidgetID,
                      spec.fCancel ? AlertPanel::ButtonWidget(spec.fCancel) : kInvalidWidgetID);
  host->SetNoInputMessage("an alert came that nobody answered: \"" + record.fMessage.GetUTF8String() + "\"");
  dialog->Open();

  bool closeAsked = false;
  AlertAnswer answer;
  // A prepared answer is given after Open and before the wait, as clicks on the real widgets. The
  // pressed button thus reaches the data through the alert's observer, as it does for a user.
  if (state.TakeAlertAnswer(&answer)) {
    InterfacePtr<IUIDriver> driver(QueryUIDriver());
    int16 button = answer.fButton;
    // A button text takes precedence over a number and is compared with the translated labels. If
    // none matches, button stays 0 and the answer fails below.
    if (!answer.fButtonText.empty()) {
      button = 0;
      for (int16 n = 1; n <= 3 && !button; ++n)
        if (!spec.fButtons[n - 1].empty() && Shown(spec.fButtons[n - 1]) == answer.fButtonText) button = n;
    }
    bool given = true;
    // The box has to be clicked before the button, because the button's press reads the box and
    // closes the alert. The request is ignored for an alert without a box.
    if (answer.fCheckDontShowAgain && spec.fDontShowAgain) given = driver->Click(kAlertDontShowAgainWidgetID);
    // Number 0 with no text asks for a plain close; 0 with a text means the text matched nothing.
    if (given && button == 0 && answer.fButtonText.empty()) {
      closeAsked = true;
      dialog->Close();
    } else if (given) {
      given = button != 0 && driver->Click(AlertPanel::ButtonWidget(button));
    }
    if (!given)
      state.Fail("the answer for the alert \"" + record.fMessage.GetUTF8String() + "\" could not be given: " +
                 (button == 0 ? std::string("it has no such button") : driver->GetLastFailure()));
  }
  dialog->WaitForDialog();

  AlertRecord* done = state.GetAlertRecord(index);
  AlertOutcome outcome{data->fPressed ? data->fPressed : fallback, data->fBoxChecked, index};
  // Closing without a press gives the fallback button, but counts as answered only if the prepared
  // answer asked for the close.
  done->fOutcome = data->fPressed || closeAsked ? AlertRecord::kAnswered : AlertRecord::kUnanswered;
  done->fResult = outcome.fButton;
  return outcome;
}
}  // namespace

int16 CAlert::ModalAlert(const ZmString& message, const ZmString& button1, const ZmString& button2,
                         const ZmString& button3, int16 defaultButton, int16 cancelButton, int32 icon) {
  AlertSpec spec;
  spec.fMessage = message;
  spec.fButtons[0] = button1;
  spec.fButtons[1] = button2;
  spec.fButtons[2] = button3;
  // "OK" is added only when all three are empty. Otherwise gaps stay, so a lone second button is
  // still number 2.
  if (button1.empty() && button2.empty() && button3.empty()) spec.fButtons[0] = ZmString("OK");
  // Turns a number outside 1 to 3, or one whose button is empty, into 0. The range is tested first
  // because it guards the array index.
  auto valid = [&](int16 n) { return n >= 1 && n <= 3 && !spec.fButtons[n - 1].empty() ? n : int16(0); };
  spec.fDefault = valid(defaultButton);
  spec.fCancel = valid(cancelButton);
  spec.fIcon = icon;
  return RunAlert(spec).fButton;
}

// Button 1 is both default and cancel in these three alerts, so closing the window gives the same
// answer as OK.
void CAlert::InformationAlert(const ZmString& message) {
  ModalAlert(message, ZmString("OK"), ZmString(), ZmString(), 1, 1, kNoteIcon);
}
void CAlert::WarningAlert(const ZmString& message) {
  ModalAlert(message, ZmString("OK"), ZmString(), ZmString(), 1, 1, kWarningIcon);
}
void CAlert::ErrorAlert(const ZmString& message) {
  ModalAlert(message, ZmString("OK"), ZmString(), ZmString(), 1, 1, kErrorIcon);
}

// The result combines button and box as 2 * button, less 1 when the box is unchecked: button 1
// gives 1 or, checked, 2; button 2 gives 3 or, checked, 4.
int16 CAlert::WarningAlertWithDontShowAgain(const ZmString& message, int32 suppressID, uchar defaultButton,
                                            int32 icon, const ZmString& checkBoxText, const ZmString& button1,
                                            const ZmString& button2, int16 remember) {
  AlertSpec spec;
  spec.fMessage = message;
  spec.fButtons[0] = button1.empty() ? ZmString("OK") : button1;
  spec.fButtons[1] = button2;
  // Any default other than an existing button 2 becomes button 1. The last button present serves
  // as cancel.
  spec.fDefault = defaultButton == 2 && !button2.empty() ? 2 : 1;
  spec.fCancel = button2.empty() ? 1 : 2;
  spec.fIcon = icon;
  spec.fDontShowAgain = true;
  spec.fCheckBoxText = checkBoxText;
  spec.fSuppressID = suppressID;
  DialogDriverState* running = DialogDriverState::Current();
  if (!running) {
    ZmAssertFail("CAlert: no host runs; the alert is not shown");
    return static_cast<int16>(2 * spec.fDefault - 1);
  }
  DialogDriverState& state = *running;

  // A suppressed alert opens no dialog but still leaves a record. It answers as the default button
  // with the box checked, so 2 or 4.
  if (IsSuppressed(suppressID)) {
    AlertRecord record;
    record.fMessage = Shown(message);
    record.fSuppressID = suppressID;
    record.fHasDontShowAgain = true;
    record.fDefaultButton = spec.fDefault;
    record.fIcon = icon;
    record.fOutcome = AlertRecord::kSuppressed;
    record.fResult = static_cast<int16>(2 * spec.fDefault);
    state.AddAlertRecord(record);
    return record.fResult;
  }
  const AlertOutcome outcome = RunAlert(spec);
  const int16 button = outcome.fButton == 2 ? 2 : 1;
  const int16 result = static_cast<int16>(2 * button - (outcome.fBoxChecked ? 0 : 1));
  // RunAlert stored the plain button number; the record must hold the combined value that the
  // caller gets.
  state.GetAlertRecord(outcome.fRecord)->fResult = result;
  // An alert that was not shown comes back with the box unchecked, so it never suppresses itself.
  // The session set is updated in any case; remember decides only about the preferences.
  if (outcome.fBoxChecked) {
    if (AlertSession* session = Session()) session->fSuppressed.insert(suppressID);
    if (remember != 0)
      if (InterfacePtr<IPreferences> preferences = Preferences(); preferences)
        preferences->SetBoolean(PreferenceKey(suppressID), true);
  }
  return result;
}

// Either place is enough to suppress the alert; a missing preference counts as not suppressed.
bool CAlert::IsSuppressed(int32 suppressID) {
  if (const AlertSession* session = Session(); session && session->fSuppressed.count(suppressID)) return true;
  InterfacePtr<IPreferences> preferences = Preferences();
  return preferences && preferences->GetBoolean(PreferenceKey(suppressID), false);
}

// Clears both the session set and the preference, since either one left behind would keep the
// alert suppressed.
void CAlert::ResetSuppressed(int32 suppressID) {
  if (AlertSession* session = Session()) session->fSuppressed.erase(suppressID);
  if (InterfacePtr<IPreferences> preferences = Preferences(); preferences && preferences->HasValue(PreferenceKey(suppressID)))
    preferences->RemoveValue(PreferenceKey(suppressID));
}

bool CAlert::GetShowAlerts() {
  const AlertSession* session = Session();
  return !session || session->fShowAlerts;
}

// Without a session the setting has nowhere to go and is dropped.
void CAlert::SetShowAlerts(bool show) {
  if (AlertSession* session = Session()) session->fShowAlerts = show;
}

// Assigning a fresh object empties the set and turns alerts back on in one step. Suppressions
// saved in the preferences remain.
void AlertPanel::ResetSession() {
  if (AlertSession* session = Session()) *session = AlertSession();
}
