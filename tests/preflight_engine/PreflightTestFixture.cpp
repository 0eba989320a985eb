/*
 * Opens in-memory documents in a running preflight engine, finds their options, processes and
 * results, and records the notifications sent on the way. HostStarted has to set fEngine before a
 * test opens anything, and fDocuments owns what the engine is given until it is closed there. A
 * document's results are reached in steps: its database gives a process key, the key gives the
 * process, and the process gives results once it is complete. The frame builders make faults on
 * purpose, and their missing fonts depend on the font lookup installed at the start.
 */
#include "PreflightTestFixture.h"

#include <algorithm>
#include <functional>

#include "host/preflight/IPreflightProcessManager.h"
#include "tests/support/DocumentBuilder.h"

namespace preflight_engine_test {

void RecordingObserver::Follow(const IZmUnknown* object, std::vector<ProtocolID> protocols) {
  InterfacePtr<ISubject> subject(object, IID_ISUBJECT);
  // A failed ASSERT leaves only this function; the calling test goes on without being attached.
  ASSERT_TRUE(subject) << "the object has no subject";
  for (ProtocolID protocol : protocols) {
    subject->AttachObserver(this, protocol);
    fAttached.emplace_back(subject, protocol);
  }
}

void RecordingObserver::Update(ChangeID change, ISubject*, ProtocolID protocol, void* changedBy) {
  Entry entry{change, protocol, changedBy, UIDRef()};
  const bool namesProfile = change == kPreflightProfileAddedMsg || change == kPreflightProfileRemovedMsg ||
                            change == kPreflightProfileChangedMsg;
  // The cast holds for the three profile messages only. For other changes fProfile keeps its
  // default value.
  if (namesProfile && changedBy) entry.fProfile = *static_cast<const UIDRef*>(changedBy);
  fEntries.push_back(entry);
}

RecordingObserver::~RecordingObserver() {
  // AddRef and Release do nothing in this class, so no subject can keep it alive. It has to detach
  // each recorded pair before it is gone.
  for (auto& [subject, protocol] : fAttached) subject->DetachObserver(this, protocol);
}

int32 RecordingObserver::Count(ChangeID change, ProtocolID protocol) const {
  return static_cast<int32>(std::count_if(fEntries.begin(), fEntries.end(), [&](const Entry& e) {
    return e.fChange == change && e.fProtocol == protocol;
  }));
}

void PreflightEngineTest::HostStarted() {
  fEngine = PreflightEngine::Current();
  ASSERT_TRUE(fEngine);
  // Searching backwards from position 0 can match only at the start: "MissingSans" gives 0 and is
  // unavailable, "DejaVu Sans" gives npos and is available.
  fEngine->SetFontAvailability(
      [](const doc::FontRef& font, const doc::Document&) { return font.family.rfind("Missing", 0) != 0; });
}

void PreflightEngineTest::HostStopping() {
  // The engine was given raw pointers to each database and model, so it closes them before clear()
  // destroys them. fEngine is null if the start failed.
  for (auto& document : fDocuments)
    if (fEngine) fEngine->CloseDocument(document->DB());
  fDocuments.clear();
  fEngine = nullptr;
}

InterfacePtr<IPreflightProfileList> PreflightEngineTest::AppProfiles() const {
  return InterfacePtr<IPreflightProfileList>(Manager()->QueryApplicationProfileList());
}

InterfacePtr<IPreflightOptions> PreflightEngineTest::AppOptions() const {
  return InterfacePtr<IPreflightOptions>(Manager()->QueryApplicationOptions());
}

InterfacePtr<IPreflightOptions> PreflightEngineTest::OptionsOf(const OpenDocument& document) const {
  return InterfacePtr<IPreflightOptions>(Manager()->QueryOptions(document.DB()));
}

InterfacePtr<IPreflightProcess> PreflightEngineTest::ProcessOf(const OpenDocument& document) const {
  InterfacePtr<IPreflightProcessManager> processes(Manager()->QueryProcessManager());
  // A database that is no document's gives key 0, which finds no process, so the caller gets null.
  const uint32 key = processes->GetDocumentProcessKey(document.DB());
  return InterfacePtr<IPreflightProcess>(processes->QueryProcess(kPreflightDocumentProcessBoss, key));
}

InterfacePtr<IPreflightResults> PreflightEngineTest::ResultsOf(const OpenDocument& document) const {
  InterfacePtr<IPreflightProcess> process(ProcessOf(document));
  // Null has two meanings here: there is no process, or its run is not complete.
  return InterfacePtr<IPreflightResults>(process ? process->QueryResults() : nullptr);
}

InterfacePtr<IPreflightProfile> PreflightEngineTest::AppProfile(const std::string& name) const {
  return InterfacePtr<IPreflightProfile>(AppProfiles()->QueryProfileByName(WideString(name)));
}

std::vector<std::string> PreflightEngineTest::AppProfileNames() const {
  std::vector<std::string> names;
  InterfacePtr<IPreflightProfileList> list(AppProfiles());
  for (int32 n = 0; n < list->GetProfileCount(); ++n) {
    InterfacePtr<IPreflightProfile> profile(list->QueryNthProfile(n));
    names.push_back(profile->GetName().GetUTF8String());
  }
  return names;
}

OpenDocument& PreflightEngineTest::Open(doc::Document model, bool isNew) {
  auto document = std::make_unique<OpenDocument>();
  // Reads model.name, so it must come before the next line moves the model away.
  document->fDataBase = std::make_unique<layoria::DataBase>(WideString(model.name));
  document->fModel = std::make_unique<doc::Document>(std::move(model));
  document->fKey = fEngine->OpenDocument(document->DB(), document->fModel.get(), isNew);
  fDocuments.push_back(std::move(document));
  // Each document has its own heap allocation, so this reference stays good when fDocuments grows,
  // until Close.
  return *fDocuments.back();
}

void PreflightEngineTest::Close(OpenDocument& document) {
  fEngine->CloseDocument(document.DB());
  // Found by address, so |document| must have come from Open and not be closed yet. The reference
  // is dead afterwards.
  fDocuments.erase(std::find_if(fDocuments.begin(), fDocuments.end(),
                                [&](const auto& d) { return d.get() == &document; }));
}

doc::Frame PreflightEngineTest::TextFrame(uint32 id, const std::string& family, bool overset, const std::string& name) {
  testsupport::DocumentBuilder builder;
  builder.Text(id, "Hello").Name(name).Font(family);
  if (overset) builder.Overset("left over");
  return builder.LastFrame();
}

doc::Frame PreflightEngineTest::GraphicFrame(uint32 id, const std::string& path, double ppi, double scale) {
  testsupport::DocumentBuilder builder;
  builder.Graphic(id, path).Image(600, 400, ppi).Scale(scale);
  return builder.LastFrame();
}

doc::Document PreflightEngineTest::ProblemDocument(const std::string& name) {
  testsupport::DocumentBuilder builder(name);
  builder.Text(1, "Hello").Name("Headline").Font("MissingSans");
  builder.Text(2, "Hello").Name("Body").Font("DejaVu Sans").Overset("left over");
  // Neither graphic's path exists, so the default profile finds four errors: the font, the overset
  // text and two links. The 72 ppi image adds a fifth once the resolution rule is on.
  builder.Graphic(3, "/nonexistent/photo.png").Image(600, 400, 300).Scale(100);
  builder.Graphic(4, "/nonexistent/lowres.jpg").Image(600, 400, 72).Scale(100);
  return builder.Build();
}

std::vector<std::string> PreflightEngineTest::KeysOf(const IPreflightResults* results) {
  std::vector<std::string> keys;
  // A parent's key is added before its children's, so the root's key comes first.
  std::function<void(PreflightRecordID)> walk = [&](PreflightRecordID id) {
    keys.push_back(results->GetRecord(id)->GetKey().GetUTF8String());
    for (PreflightRecordID c = results->GetFirstChild(id); c != 0; c = results->GetNextSibling(c)) walk(c);
  };
  walk(results->GetRootRecordID());
  return keys;
}

}  // namespace preflight_engine_test
