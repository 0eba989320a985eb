// A running host with the plug-in, stored profiles made for the test,
// documents opened in the host, and the profiles dialog's object (its panel,
// made from view 5000 without a window) with its working set and utilities.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/ui/IControlView.h"
#include "host/ui/dialog/IDialogDriver.h"
#include "preflightui/source/profiles/IPreflightDlgProfileManager.h"
#include "preflightui/source/profiles/IProfileDlgUtils.h"
#include "tests/support/HostTest.h"

class IDataBase;

namespace profilestest {

// The host runs with the plug-in; its state folder is fFolder / "state".
class ProfilesTest : public testsupport::HostTest {
protected:
  ProfilesTest() : HostTest({.fWithPlugIn = true, .fStateFolder = "state"}) {}
  void HostStarted() override;
  void HostStopping() override;

  // Stored profiles, through the engine's commands.
  UID AddProfile(const std::string& name, const std::string& description = "");
  InterfacePtr<IPreflightProfileList> AppProfiles() const;
  InterfacePtr<IPreflightProfile> StoredProfile(const std::string& name) const;
  std::vector<std::string> StoredNames() const;
  // The document's embedded profiles, names as stored.
  std::vector<std::string> EmbeddedNames(IDataBase* document) const;

  // A document written to the test's folder and opened in the host (the
  // front document), with a copy of the stored profile |embed| embedded when
  // given; the undo history of that is cleared.
  IDataBase* OpenDocument(const std::string& name, const std::string& embed = "");

  // The dialog object and its parts.
  IControlView* DialogPanel() const { return fPanel.get(); }
  InterfacePtr<IPreflightDlgProfileManager> Manager() const;
  InterfacePtr<IProfileDlgUtils> DlgUtils() const;
  // The working copies' names as stored, in working-set order.
  std::vector<std::string> WorkingNames() const;
  // The working copy at |n|.
  InterfacePtr<IPreflightProfile> Working(int32 n) const;

  // Whether rule |ruleID| of |profile| is on.
  static bool RuleIsOn(const IPreflightProfile* profile, const std::string& ruleID);
  static void SetRuleOn(const IPreflightProfile* profile, const std::string& ruleID, bool on);

  IDialogDriver* Dialogs() const { return fDialogs.get(); }
  // Answers the next alert with button |button|.
  void AnswerAlert(int16 button);
  // The alerts shown since the host started, their messages as shown.
  std::vector<std::string> AlertMessages() const;

  static std::string Text(const WideString& text) { return text.GetUTF8String(); }

private:
  InterfacePtr<IControlView> fPanel;
  InterfacePtr<IDialogDriver> fDialogs;
};

}  // namespace profilestest
