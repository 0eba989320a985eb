// The rules tree of the profiles dialog on its own (view 5010) in a window,
// for a working profile made for the test: its nodes and rows, the rows of a
// rule's parameters, the dialog's edit rule list behind them, clicks through
// the UI driver, and a count of the dialog's change messages.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightRuleData.h"
#include "host/ui/IControlView.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/IWindow.h"
#include "host/ui/dialog/IDialogDriver.h"
#include "host/ui/tree/ITreeViewHierarchyAdapter.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "preflightui/source/profiles/IPreflightDlgProfileManager.h"
#include "preflightui/source/profiles/IProfileDlgUtils.h"
#include "preflightui/source/rulesui/IProfileDlgRuleDataPanelHandler.h"
#include "tests/support/HostTest.h"

namespace rulestreetest {

// A rules-tree node as it writes itself (the fields of ProfileDlgRuleNodeID);
// read from the stream, as the tree's nodes come from the plug-in.
struct NodeFields {
  bool fHierarchy = false;
  int32 fNumber = -1;
  std::string fRuleID;
  std::string fCategory;
};
NodeFields FieldsOf(const NodeID& node);

class RulesTreeTest : public testsupport::HostTest {
 protected:
  explicit RulesTreeTest(const std::string& locale = "en_US") : HostTest({.fWithPlugIn = true, .fLocale = locale}) {}
  void HostStarted() override;
  void HostStopping() override;

  // A stored profile named |name| (every rule at its defaults), made the
  // application's working profile.
  void UseWorkingProfile(const std::string& name);
  // Opens the rules tree for the working profile; fails the test when it
  // cannot.
  void OpenTree();
  // Works on the rules tree of |panel| (a profiles dialog's, open) instead.
  void UseTreeOf(IControlView* panel);

  IControlView* Tree() const { return fTree; }
  InterfacePtr<ITreeViewMgr> TreeMgr() const;
  InterfacePtr<ITreeViewHierarchyAdapter> Adapter() const;
  InterfacePtr<IProfileDlgUtils> DlgUtils() const;
  InterfacePtr<IPreflightDlgProfileManager> Manager() const;

  // Nodes found through the adapter, by category key or rule ID.
  NodeID CategoryNode(const std::string& category) const;
  NodeID RuleNode(const std::string& ruleID) const;
  NodeID RuleDataNode(const std::string& ruleID) const;
  // The row showing |node|, scrolled into view (its ancestors expanded).
  IControlView* ShowRow(const NodeID& node);
  // The parameter row of |key| in |ruleID|'s rule data row.
  IControlView* ParamRow(const std::string& ruleID, const std::string& key);
  InterfacePtr<IProfileDlgRuleDataPanelHandler> ParamHandler(const std::string& ruleID, const std::string& key);
  // The widget |widgetID| in |row| (the row's own first).
  static IControlView* Find(const IControlView* row, WidgetID widgetID);

  // The dialog's edit rule list.
  bool EditRuleOn(const std::string& ruleID) const;
  void SetEditRuleOn(const std::string& ruleID, bool on) const;
  InterfacePtr<IPreflightRuleData> EditRuleData(const std::string& ruleID) const;
  ScriptData EditValue(const std::string& ruleID, const std::string& key) const;
  // The stored application profile |name|.
  InterfacePtr<IPreflightProfile> Stored(const std::string& name) const;
  static ScriptData ValueIn(const IPreflightProfile* profile, const std::string& ruleID, const std::string& key);

  // Clicks the centre of |widget|'s visible part.
  bool Click(const IControlView* widget);
  // Focuses |box| by a click, replaces its whole text and commits it with Tab.
  bool TypeInto(const IControlView* box, const std::string& text);
  // Clicks |ruleID|'s box in the tree when the rule is off.
  void SwitchRuleOn(const std::string& ruleID);
  static int32 TriState(const IControlView* box);
  static std::string Text(const IControlView* widget);

  // The dialog's change messages since the window opened, by message.
  int32 Broadcasts(ChangeID message) const;
  void AnswerAlert(int16 button);
  std::vector<std::string> AlertMessages() const;

  IUIDriver* Driver() const { return fDriver.get(); }
  // The debug assertions raised so far, one a line (for failure messages).
  static std::string Assertions();

 private:
  InterfacePtr<IUIDriver> fDriver;
  InterfacePtr<IDialogDriver> fDialogs;
  InterfacePtr<IWindow> fWindow;
  InterfacePtr<IZmUnknown> fCounter;
  IControlView* fPanel = nullptr;  // the window's content
  IControlView* fTree = nullptr;
};

}  // namespace rulestreetest
