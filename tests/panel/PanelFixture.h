// A running host with the plug-in, documents written for the test and the
// Preflight panel shown through the host's panel manager.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/preflight/PreflightTypes.h"
#include "host/ui/IControlView.h"
#include "host/ui/tree/NodeID.h"
#include "layoria/doc/model/Document.h"
#include "tests/support/HostTest.h"

class IDataBase;
class IPreflightResults;
class IPanelMgr;
class IPreflightUIPanelData;
class IPreflightUIPanelPrefs;
class ITreeViewController;
class ITreeViewHierarchyAdapter;
class ITreeViewMgr;

namespace paneltest {

namespace doc = layoria::doc;

// The host runs with the plug-in; its state folder is fFolder / "state".
class PanelTest : public testsupport::HostTest {
protected:
  PanelTest() : HostTest({.fWithPlugIn = true, .fStateFolder = "state"}) {}

  // A document with |missingFonts| text frames in a font that is not
  // installed and one overset frame, written to the test's folder.
  std::filesystem::path WriteDocument(const std::string& name, int missingFonts, bool overset = true);
  IDataBase* Open(const std::filesystem::path& file);
  // Shows the panel and pumps idle time until the engine settles.
  void ShowPanel();
  void PumpIdle();

  IControlView* Panel() const;
  IControlView* Widget(WidgetID id) const;
  WideString ShownText(WidgetID id) const;
  IPreflightUIPanelData* Data() const;            // not counted
  IPreflightUIPanelPrefs* Prefs() const;          // not counted
  ITreeViewMgr* TreeMgr() const;                  // not counted
  ITreeViewController* Controller() const;        // not counted
  ITreeViewHierarchyAdapter* Adapter() const;     // not counted
  // The row texts of the shown tree, "error|page", top to bottom.
  std::vector<std::string> Rows() const;
  // The key of an errors-tree node, from its description.
  static std::string KeyOf(const NodeID& node);
  // The first record of the tree, parent before children, whose key starts
  // with |keyStart| (0 when none).
  static PreflightRecordID FindRecord(const IPreflightResults* results, const std::string& keyStart);

private:
  template <class T>
  T* OnTree(InterfaceID iid) const;
};

}  // namespace paneltest
