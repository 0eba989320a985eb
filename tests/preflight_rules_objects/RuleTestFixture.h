// A running host with the preflight engine, and a way to check a document
// with one rule and chosen values of its data, as a profile in use would.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/core/ScriptData.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightResults.h"
#include "layoria/core/DataBase.h"
#include "layoria/doc/model/Document.h"
#include "layoria/preflight/PreflightEngine.h"
#include "tests/support/HostTest.h"

namespace preflight_rules_objects_test {

namespace doc = layoria::doc;
using RuleValue = std::pair<std::string, ScriptData>;

// A document from the text of a .lydoc file; |body| is everything after the
// format and version ("\"pages\": [...]"). Its file is |file| (in the test's
// folder when relative).
doc::Document DocumentFrom(const std::string& body, const std::filesystem::path& file);

struct CheckOptions {
  int32 fLayerChoice = 0;  // IPreflightOptions::kVisiblePrintableLayers ...
  bool fIncludePasteboard = false;
  bool fIncludeNonPrinting = false;
};

class RuleTest : public testsupport::HostTest {
protected:
  void HostStarted() override;
  void HostStopping() override;

  layoria::preflight::PreflightEngine& Engine() { return *fEngine; }
  InterfacePtr<IPreflightManager> Manager() const { return InterfacePtr<IPreflightManager>(QueryPreflightManager()); }

  // Checks |document| with a profile in which only |ruleID| is on, holding
  // |values| (the others at their defaults); the results once complete.
  InterfacePtr<IPreflightResults> Check(const std::string& ruleID, const std::vector<RuleValue>& values,
                                        doc::Document document, const CheckOptions& options = {});

  // The keys of the error instances of a tree, depth first.
  static std::vector<std::string> InstanceKeys(const IPreflightResults* results);
  // The first record with |key|, or 0.
  static PreflightRecordID FindRecord(const IPreflightResults* results, const std::string& key);

  layoria::preflight::PreflightEngine* fEngine = nullptr;  // the host owns it

private:
  struct Open {
    std::unique_ptr<layoria::DataBase> fDataBase;
    std::unique_ptr<doc::Document> fModel;
  };
  std::vector<Open> fOpen;
  int32 fProfiles = 0;
};

}  // namespace preflight_rules_objects_test
