// The Preflight panel's upper controls and the preflight utilities in the
// running host: profiles made for the test, documents with pages and an
// embedded profile, the UI driver's alert and file answers.
#pragma once

#include <string>
#include <vector>

#include "host/core/IObjectModel.h"
#include "host/core/UIDRef.h"
#include "host/core/Utils.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/dialog/IDialogDriver.h"
#include "preflightui/source/utils/IPrivatePreflightUIUtils.h"
#include "tests/panel/PanelFixture.h"

class IPreflightOptions;
class IPreflightProfile;
class IPreflightProfileList;

namespace paneltest {

class ControlsTest : public PanelTest {
protected:
  // An application profile with every rule at its defaults.
  UIDRef CreateProfile(const std::string& name);
  void DeleteProfile(const std::string& name);
  // A document of |pages| pages with a text frame in a missing font on each
  // page whose number (from 1) is in |withProblems|.
  std::filesystem::path WritePagedDocument(const std::string& name, int pages, const std::vector<int>& withProblems);
  // Embeds the application profile |name| into |db| (its options then use it).
  void Embed(IDataBase* db, const std::string& name);

  IPreflightOptions* Options(IDataBase* db) const;             // not counted; null: the application's
  IPreflightProfileList* EmbeddedProfiles(IDataBase* db) const;  // not counted
  std::string EmbeddedName(IDataBase* db) const;                 // "" without one
  IPrivatePreflightUIUtils* Utils() const;                       // not counted
  IDialogDriver* Dialogs() const;                                // not counted
  IUIDriver* Driver() const;                                     // not counted

  // The texts of the panel's profile drop-down as shown, and its choice.
  std::vector<std::string> ProfileItems() const;
  int32 SelectedProfile() const;
  // The error column of the shown rows below the rule rows (the problems).
  std::vector<std::string> ProblemPages() const;
  void PumpIdle() { PanelTest::PumpIdle(); }

  static std::string Shown(const char* key);
};

}  // namespace paneltest
