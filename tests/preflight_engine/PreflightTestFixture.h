// A running host with the preflight engine, documents to open in it, and an
// observer that records what it is told.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/core/IObjectModel.h"
#include "host/core/IObserver.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ISubject.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProcess.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/preflight/IPreflightResults.h"
#include "layoria/core/DataBase.h"
#include "layoria/doc/model/Document.h"
#include "layoria/preflight/PreflightEngine.h"
#include "tests/support/HostTest.h"

namespace preflight_engine_test {

using layoria::preflight::PreflightEngine;
namespace doc = layoria::doc;

// An observer outside any boss: it records every change it is told of.
class RecordingObserver final : public IObserver {
public:
  struct Entry {
    ChangeID fChange = 0;
    ProtocolID fProtocol = 0;
    void* fChangedBy = nullptr;  // valid only while it was told
    UIDRef fProfile;             // the profile a profile message named (a copy)
  };
  IZmUnknown* QueryInterface(InterfaceID) const override { return nullptr; }
  void AddRef() const override {}
  void Release() const override {}
  void AutoAttach() override {}
  void AutoDetach() override {}
  void Update(ChangeID change, ISubject*, ProtocolID protocol, void* changedBy) override;
  void LazyUpdate(ISubject*, ProtocolID, const LazyNotificationData*) override {}

  // Attaches to |object|'s subject for each protocol; detaches when destroyed.
  void Follow(const IZmUnknown* object, std::vector<ProtocolID> protocols);
  ~RecordingObserver();
  int32 Count(ChangeID change, ProtocolID protocol) const;
  std::vector<Entry> fEntries;

private:
  std::vector<std::pair<InterfacePtr<ISubject>, ProtocolID>> fAttached;
};

struct OpenDocument {
  std::unique_ptr<layoria::DataBase> fDataBase;
  std::unique_ptr<doc::Document> fModel;
  uint32 fKey = 0;
  IDataBase* DB() const { return fDataBase.get(); }
};

// The host runs without plug-ins; its state folder is fFolder / "state".
class PreflightEngineTest : public testsupport::HostTest {
protected:
  PreflightEngineTest() : HostTest({.fStateFolder = "state"}) {}
  void HostStarted() override;
  void HostStopping() override;

  PreflightEngine& Engine() { return *fEngine; }
  InterfacePtr<IPreflightManager> Manager() const { return InterfacePtr<IPreflightManager>(QueryPreflightManager()); }
  InterfacePtr<IPreflightProfileList> AppProfiles() const;
  InterfacePtr<IPreflightOptions> AppOptions() const;
  InterfacePtr<IPreflightOptions> OptionsOf(const OpenDocument& document) const;
  InterfacePtr<IPreflightProcess> ProcessOf(const OpenDocument& document) const;
  InterfacePtr<IPreflightResults> ResultsOf(const OpenDocument& document) const;
  // The application profile named |name| (stored name), or null.
  InterfacePtr<IPreflightProfile> AppProfile(const std::string& name) const;
  std::vector<std::string> AppProfileNames() const;

  OpenDocument& Open(doc::Document model, bool isNew = false);
  void Close(OpenDocument& document);

  // Items that make the default profile's rules fire. Font families that
  // start with "Missing" are missing in these tests.
  static doc::Frame TextFrame(uint32 id, const std::string& family, bool overset, const std::string& name = "");
  static doc::Frame GraphicFrame(uint32 id, const std::string& path, double ppi, double scale);
  // One page: a missing font (frame 1), overset text (frame 2), a missing
  // link (frame 3) and a 72 ppi image placed at 100% (frame 4).
  static doc::Document ProblemDocument(const std::string& name = "problems.lydoc");

  // Every record key of a tree, depth first.
  static std::vector<std::string> KeysOf(const IPreflightResults* results);

  PreflightEngine* fEngine = nullptr;  // the host owns it
  std::vector<std::unique_ptr<OpenDocument>> fDocuments;
};

}  // namespace preflight_engine_test
