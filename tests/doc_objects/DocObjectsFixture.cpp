/*
 * Writes small document files, opens or creates documents by running the host's commands, and
 * records the changes that subjects announce. A test usually writes a file, opens it through a
 * command and then looks at the result through the session, the application's document list or the
 * layout utilities. The observer is attached per protocol and remembers each attachment so that it
 * can undo it. Commands run without user interface, and failures come back as null or an error
 * code.
 */
#include "tests/doc_objects/DocObjectsFixture.h"

#include "host/core/CmdUtils.h"
#include "host/core/IApplication.h"
#include "host/core/ISession.h"
#include "host/core/Utils.h"
#include "host/doc/IDocFileHandler.h"
#include "host/doc/IDocument.h"
#include "host/doc/IDocumentCmdUtils.h"
#include "host/doc/IDocumentList.h"
#include "host/doc/ILayoutUIUtils.h"

namespace doc_objects_test {

RecordingObserver::~RecordingObserver() { StopFollowing(); }

// The entry is stored before the callback runs, so the callback finds the current change in the
// record. It gets a reference into the vector, which holds only until entries are added or
// cleared.
void RecordingObserver::Update(ChangeID change, ISubject*, ProtocolID protocol, void* changedBy) {
  fEntries.push_back({change, protocol, changedBy});
  if (fOnChange) fOnChange(fEntries.back());
}

// A failed assertion returns from this function only, so the calling test goes on without being
// attached. Further calls add to the attachments already made.
void RecordingObserver::Follow(const IZmUnknown* object, const std::vector<ProtocolID>& protocols) {
  InterfacePtr<ISubject> subject(object, IID_ISUBJECT);
  ASSERT_TRUE(subject) << "the object has no subject";
  for (ProtocolID protocol : protocols) {
    subject->AttachObserver(this, protocol);
    fAttached.emplace_back(subject, protocol);
  }
}

// Clearing the list makes a second call do nothing, so the destructor may follow an explicit stop.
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

// |extra| goes straight after the pages array, so it must bring its own leading comma. A
// |pageCount| of 2 gives two size objects joined by ", ", and 0 gives an empty array.
std::filesystem::path DocObjectsTest::WriteDocument(const std::string& name, int pageCount, const std::string& extra) {
  std::string pages;
  for (int i = 0; i < pageCount; ++i) pages += std::string(i ? ", " : "") + "{\"size\": [612, 792]}";
  return fFolder.Write(name, "{\"format\": \"layoria-document\", \"version\": 1, \"settings\": {\"facingPages\": false}, "
                             "\"pages\": [" + pages + "]" + extra + "}\n");
}

IDocument* DocObjectsTest::Open(const std::filesystem::path& file, IOpenFileCmdData::OpenOption option,
                                IOpenFileCmdData::WindowOption window, ErrorCode* error, std::string* message,
                                bool readOnly, const std::string& name) {
  InterfacePtr<ICommand> command(Utils<IDocumentCmdUtils>()->CreateOpenDocCommand(LYFile(file)));
  InterfacePtr<IOpenFileCmdData> data(command, IID_IOPENFILECMDDATA);
  if (!data) {
    // A command without data is a broken setup and fails the test, while a file that does not open
    // is a result the caller may expect.
    ADD_FAILURE() << "the open-document command has no data";
    return nullptr;
  }
  data->Set(LYFile(file), kSuppressUI, option, window, readOnly, WideString(name));
  ErrorCode result = CmdUtils::ProcessCommand(command.get());
  // Both outputs are filled before the early return, so they are there for a failed open too.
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

int32 DocObjectsTest::OpenDocumentCount() {
  InterfacePtr<IDocumentList> list(ApplicationBoss(), IID_IDOCUMENTLIST);
  // -1 keeps a missing document list apart from a list with no documents.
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

}  // namespace doc_objects_test
