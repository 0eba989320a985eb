// A running host (no plug-ins) with a folder of small document and book
// files written by the test, an observer that records what it is told, and
// shortcuts to the document interfaces.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/core/IObserver.h"
#include "host/core/ISubject.h"
#include "host/core/InterfacePtr.h"
#include "host/doc/DocTypes.h"
#include "host/doc/IOpenFileCmdData.h"
#include "tests/support/HostTest.h"

class IDocFileHandler;
class IDocument;

namespace doc_objects_test {

// An observer outside any boss that records every change it is told of.
class RecordingObserver final : public IObserver {
public:
  struct Entry {
    ChangeID fChange = 0;
    ProtocolID fProtocol = 0;
    void* fChangedBy = nullptr;  // valid only while it was told
  };
  RecordingObserver() = default;
  RecordingObserver(const RecordingObserver&) = delete;
  RecordingObserver& operator=(const RecordingObserver&) = delete;
  ~RecordingObserver();

  IZmUnknown* QueryInterface(InterfaceID) const override { return nullptr; }
  void AddRef() const override {}
  void Release() const override {}
  void AutoAttach() override {}
  void AutoDetach() override {}
  void Update(ChangeID change, ISubject*, ProtocolID protocol, void* changedBy) override;
  void LazyUpdate(ISubject*, ProtocolID, const LazyNotificationData*) override {}

  // Attaches to |object|'s subject for each protocol, until destroyed or
  // StopFollowing.
  void Follow(const IZmUnknown* object, const std::vector<ProtocolID>& protocols);
  void StopFollowing();
  // The change IDs told on |protocol|, in order.
  std::vector<ChangeID> Changes(ProtocolID protocol) const;
  void Clear() { fEntries.clear(); }

  std::vector<Entry> fEntries;
  // Called on every change (while it is told), when set.
  std::function<void(const Entry&)> fOnChange;

private:
  std::vector<std::pair<InterfacePtr<ISubject>, ProtocolID>> fAttached;
};

class DocObjectsTest : public testsupport::HostTest {
protected:
  // A document file of |pageCount| letter pages in the test's folder;
  // |extra| is JSON members added to the top object (",\"sections\": [...]").
  std::filesystem::path WriteDocument(const std::string& name, int pageCount = 1, const std::string& extra = "");
  static std::string ReadText(const std::filesystem::path& file) { return testsupport::TempFolder::Read(file); }

  // Opens through the open-document command; null (with |error|) on failure.
  IDocument* Open(const std::filesystem::path& file,
                  IOpenFileCmdData::OpenOption option = IOpenFileCmdData::kOpenDefault,
                  IOpenFileCmdData::WindowOption window = IOpenFileCmdData::kOpenWindow,
                  ErrorCode* error = nullptr, std::string* message = nullptr, bool readOnly = false,
                  const std::string& name = "");
  IDocument* NewDocument();
  static IDocument* FrontDocument();
  static int32 OpenDocumentCount();
  static InterfacePtr<IDocFileHandler> Handler();
  static IZmUnknown* Session();
  static InterfacePtr<IZmUnknown> ApplicationBoss();
};

}  // namespace doc_objects_test
