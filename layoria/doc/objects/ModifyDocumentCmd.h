// The command that changes a document's model (kModifyDocumentCmdImpl on
// kModifyDocumentCmdBoss): it runs a function on a copy of the model and,
// when the function succeeds and changed something, puts the copy in place
// as one undo step of the document. Undo and redo swap the states back and
// forth; each of the three marks the document modified and announces the
// change (DocumentListener::FramesChanged with the frames the edit added,
// removed or changed when it changed nothing else, DocumentChanged
// otherwise; then kDocumentChangedMessage and the page-list messages on the
// document's subject).
//
//   ModifyDocumentCmd::Process(db, ZmString("kMoveFrameCmd"), [](Document& doc, std::string*) {
//     doc.pages[0].frames[0].bounds.left += 10;
//     return true;
//   });
//
// The preflight block of the model (embedded profiles and options) is the
// preflight engine's, and the name and file are the document's: the
// command leaves all of them as they are, before and after undo.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/core/Command.h"
#include "host/core/ZmString.h"
#include "layoria/core/LayoriaAPI.h"

class IDataBase;

namespace layoria::doc {

struct Document;

class LAYORIA_API ModifyDocumentCmd final : public Command {
public:
  // Changes |model|; false (with |error|) leaves the document as it was.
  using Change = std::function<bool(Document& model, std::string* error)>;

  // Creates, sets up and processes the command. kSuccess also when the
  // function changed nothing (then no undo step is left). A failing
  // function gives kFailure and |error|; a database that is not an open
  // document kDocNotOpenError.
  static ErrorCode Process(IDataBase* document, const ZmString& name, Change change, std::string* error = nullptr);

  explicit ModifyDocumentCmd(IZmUnknown* boss);
  ~ModifyDocumentCmd() override;
  void Set(IDataBase* document, Change change);
  const std::string& GetError() const { return fError; }

  ErrorCode Do() override;
  ErrorCode Undo() override;
  ErrorCode Redo() override;
  void DoNotify() override;

private:
  IDataBase* AliveDocument() const;
  // Puts fOther in place and keeps what the model had in its place.
  void Swap(IDataBase* db);

  uint64 fSerial = 0;  // the document's database, by serial: it may close while the command is remembered
  Change fChange;
  std::unique_ptr<Document> fOther;  // the state the model does not hold now
  bool fChanged = false;
  // The frames the edit touched, by ID; none when it changed more than frames.
  std::optional<std::vector<uint32>> fFrames;
  bool fPagesChanged = false;
  bool fPageNamesChanged = false;
  std::string fError;
};

}  // namespace layoria::doc
