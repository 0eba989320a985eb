/*
 * Starts a host on temporary folders for each test, and opens small files in it through the same
 * commands and interfaces the host offers. SetUp clears what an earlier test may have left in the
 * error state and then starts the host; TearDown destroys it. A test writes its files under
 * fFiles, opens them by command and can attach a RecordingObserver to see what is broadcast. The
 * host can be stopped and started again within a test, and the state folder stays the same because
 * it belongs to the fixture.
 */
#include "tests/doc_objects/DocObjectsFixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/core/CmdUtils.h"
#include "host/core/DebugAssert.h"
#include "host/core/ErrorUtils.h"
#include "host/core/IApplication.h"
#include "host/core/ISession.h"
#include "host/core/Utils.h"
#include "host/doc/IDocFileHandler.h"
#include "host/doc/IDocument.h"
#include "host/doc/IDocumentCmdUtils.h"
#include "host/doc/IDocumentList.h"
#include "host/doc/ILayoutUIUtils.h"

namespace docobjects {

// mkdtemp writes the chosen name over the six X characters, so it needs the string's own mutable
// buffer. If it fails, fPath stays empty and the destructor removes nothing.
TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "layoria-docobjects-XXXXXX").string();
  if (::mkdtemp(pattern.data())) fPath = pattern;
}

// The error_code form of remove_all reports a failure without throwing, as an exception must not
// leave a destructor.
TempFolder::~TempFolder() {
  std::error_code ignored;
  if (!fPath.empty()) std::filesystem::remove_all(fPath, ignored);
}

// The subjects were given a plain pointer to this observer, so it must detach before it goes.
RecordingObserver::~RecordingObserver() { StopFollowing(); }

// The entry is stored before the hook runs, so the hook already finds it at the end of fEntries.
void RecordingObserver::Update(ChangeID change, ISubject*, ProtocolID protocol, void* changedBy) {
  fEntries.push_back({change, protocol, changedBy});
  if (fOnChange) fOnChange(fEntries.back());
}

// Each call adds to what is already followed. A failed assertion leaves only this function, so the
// calling test goes on with nothing attached for that object.
void RecordingObserver::Follow(const IZmUnknown* object, const std::vector<ProtocolID>& protocols) {
  InterfacePtr<ISubject> subject(object, IID_ISUBJECT);
  ASSERT_TRUE(subject) << "the object has no subject";
  for (ProtocolID protocol : protocols) {
    subject->AttachObserver(this, protocol);
    fAttached.emplace_back(subject, protocol);
  }
}

// Every pair is detached with the protocol it was attached under. Clearing the list makes a second
// call harmless, which matters because the destructor calls this again.
void RecordingObserver::StopFollowing() {
  for (auto& [subject, protocol] : fAttached) subject->DetachObserver(this, protocol);
  fAttached.clear();
}

std::vector<ChangeID> RecordingObserver::Changes(ProtocolID protocol) const {
  std::vector<ChangeID> changes;
  for (const Entry& entry : fEntries)
    if (entry.fProtocol == protocol) changes.push_back(entry.fChange);
  return changes;
}

void DocObjectsTest::SetUp() {
  DebugAssertions::Clear();
  DebugAssertions::SetPrinting(false);
  ErrorUtils::ZmSetGlobalErrorCode(kSuccess);
  StartHost();
}

void DocObjectsTest::TearDown() { StopHost(); }

// An assertion here returns from this function only; when the start fails, fApplication is null
// and the reason is in the failure message.
void DocObjectsTest::StartHost() {
  ApplicationOptions options;
  options.fStateFolder = fState.Path().string();
  options.fLoadDefaultPlugIns = false;
  std::string error;
  fApplication = Application::Start(options, &error);
  ASSERT_TRUE(fApplication) << error;
}

// Destroying the application ends the session, so document and book pointers obtained from it must
// not be used afterwards.
void DocObjectsTest::StopHost() { fApplication.reset(); }

// Parent folders are made first, so a name such as "Chapters/one.lydoc" works in an empty folder.
// Binary mode keeps the bytes exactly as given.
void DocObjectsTest::WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
  ASSERT_TRUE(out.good()) << file;
}

std::string ReadFileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string DocObjectsTest::ReadText(const std::filesystem::path& file) { return ReadFileText(file); }

// Builds the JSON by hand: a page count of 2 gives two size objects with ", " before the second
// only, and 0 gives an empty array. The extra text goes in straight after the closing bracket of
// the pages, so it must bring its own leading comma.
std::filesystem::path DocObjectsTest::WriteDocument(const std::string& name, int pageCount, const std::string& extra) {
  std::string pages;
  for (int i = 0; i < pageCount; ++i) pages += std::string(i ? ", " : "") + "{\"size\": [612, 792]}";
  std::filesystem::path file = fFiles / name;
  WriteText(file, "{\"format\": \"layoria-document\", \"version\": 1, \"settings\": {\"facingPages\": false}, "
                  "\"pages\": [" + pages + "]" + extra + "}\n");
  return file;
}

IDocument* DocObjectsTest::Open(const std::filesystem::path& file, IOpenFileCmdData::OpenOption option,
                                IOpenFileCmdData::WindowOption window, ErrorCode* error, std::string* message,
                                bool readOnly, const std::string& name) {
  InterfacePtr<ICommand> command(Utils<IDocumentCmdUtils>()->CreateOpenDocCommand(LYFile(file)));
  InterfacePtr<IOpenFileCmdData> data(command, IID_IOPENFILECMDDATA);
  // ASSERT macros cannot be used in a function that returns a value, so the failure is recorded
  // and null returned.
  if (!data) {
    ADD_FAILURE() << "the open-document command has no data";
    return nullptr;
  }
  data->Set(LYFile(file), kSuppressUI, option, window, readOnly, WideString(name));
  ErrorCode result = CmdUtils::ProcessCommand(command.get());
  // The error and message are handed over before the result is tested, so a caller gets them for a
  // failed open too.
  if (error) *error = result;
  if (message) *message = data->GetErrorMessage().GetUTF8String();
  if (result != kSuccess) return nullptr;
  InterfacePtr<IDocument> document(
      static_cast<IDocument*>(command->GetItemList().GetRef(0).Instantiate(IID_IDOCUMENT)));
  return document.get();  // its database keeps it
}

IDocument* DocObjectsTest::NewDocument() {
  InterfacePtr<ICommand> command(Utils<IDocumentCmdUtils>()->CreateNewDocCommand(kSuppressUI));
  if (CmdUtils::ProcessCommand(command.get()) != kSuccess) return nullptr;
  InterfacePtr<IDocument> document(
      static_cast<IDocument*>(command->GetItemList().GetRef(0).Instantiate(IID_IDOCUMENT)));
  return document.get();
}

IDocument* DocObjectsTest::FrontDocument() { return Utils<ILayoutUIUtils>()->GetFrontDocument(); }

// -1 means there is no document list at all, which keeps that case apart from a list with nothing
// open.
int32 DocObjectsTest::OpenDocumentCount() {
  InterfacePtr<IDocumentList> list(ApplicationBoss(), IID_IDOCUMENTLIST);
  return list ? list->GetDocCount() : -1;
}

InterfacePtr<IDocFileHandler> DocObjectsTest::Handler() {
  return InterfacePtr<IDocFileHandler>(GetExecutionContextSession(), IID_IDOCFILEHANDLER);
}

IZmUnknown* DocObjectsTest::Session() { return GetExecutionContextSession(); }

InterfacePtr<IZmUnknown> DocObjectsTest::ApplicationBoss() {
  InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
  return InterfacePtr<IZmUnknown>(application, IID_IUNKNOWN);
}

}  // namespace docobjects
