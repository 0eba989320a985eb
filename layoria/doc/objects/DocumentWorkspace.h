// The open documents of the running session and their windows: the host's
// side of IDocument, IDocumentList, ILayoutUIUtils, IActiveContext and the
// document file handler.
//
// Each open document is one DataBase whose root boss is kDocBoss, and one
// model (layoria::doc::Document) that the workspace owns; a document shown
// in a window has a presentation (kDocumentPresentationBoss) holding a
// layout view (kLayoutViewBoss). Windows are kept front to back; the front
// one is the active context's.
//
// The host's engines read documents here:
//
//   DocumentWorkspace* ws = DocumentWorkspace::Current();   // null without a session
//   for (IDataBase* db : ws->GetDocuments()) {
//     const Document* model = ws->GetModel(db);
//   }
//
// and learn of changes through DocumentListener. Changes to a model go
// through ModifyDocumentCmd, so that they can be undone and mark the
// document modified. The workspace is made when first asked for while a
// session runs and ends with the session or the application (SessionKeeper):
// the documents and books then close without broadcasts (the listeners are
// still told).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/core/ZmTypes.h"
#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/objects/SessionKeeper.h"

class ICommand;
class IDataBase;
class IDocument;
class IDocumentPresentation;
class ILayoutView;
class ISession;
class IZmUnknown;

namespace layoria::doc {

struct Document;
class PageList;

class LAYORIA_API DocumentWorkspace {
public:
  // The running session's workspace (made on first use); null when no
  // session runs.
  static DocumentWorkspace* Current();
  // Closes every book and document of the session quietly; the session does
  // this when it ends.
  static void EndSession();
  ~DocumentWorkspace();
  DocumentWorkspace(const DocumentWorkspace&) = delete;
  DocumentWorkspace& operator=(const DocumentWorkspace&) = delete;

  // Documents, in the order they were opened.
  std::vector<IDataBase*> GetDocuments() const;
  int32 CountDocuments() const;
  IDataBase* GetNthDocument(int32 index) const;
  bool IsOpen(const IDataBase* db) const;
  // The document boss's IDocument (not counted); null unless |db| is an
  // open document's database.
  IDocument* GetDocument(const IDataBase* db) const;
  Document* GetModel(const IDataBase* db) const;
  static Document* ModelOf(const IDocument* document);
  // The pages of the model as it is now.
  const PageList* GetPageList(const IDataBase* db);
  // The first open document of |file| (compared as absolute, canonical
  // paths), null when there is none.
  IDataBase* FindDocument(const std::filesystem::path& file) const;
  bool IsReadOnly(const IDataBase* db) const;
  // Changes whenever the model does (a command, its undo, a save).
  uint64 GetRevision(const IDataBase* db) const;

  // Opening: what the open-document and new-document commands do.
  struct OpenRequest {
    std::filesystem::path fFile;  // empty: a new document
    bool fUntitled = false;       // the file's contents in a new untitled document
    bool fSeparate = false;       // a document of its own even when the file is open already
    bool fWindow = true;
    bool fReadOnly = false;
    std::string fName;  // empty: the file's name, or "Untitled-N"
  };
  struct OpenResult {
    IDataBase* fDataBase = nullptr;
    bool fReused = false;  // the file was open already: that document
    bool fNew = false;     // made new, not read from a file
    ErrorCode fError = kSuccess;
    std::string fMessage;  // why it failed, naming the file and the place
  };
  // Reads the whole file first: a bad file opens nothing.
  OpenResult Open(const OpenRequest& request);
  // The broadcasts of an opened document, once the command has succeeded:
  // kAfterOpenDocMessage or kAfterNewDocMessage with the command, then the
  // active context's changes.
  void AnnounceOpened(const OpenResult& result, ICommand* command);

  // Saving (atomically) to the document's file or |asFile|. On success the
  // document has no unsaved changes; on failure |message| says why.
  ErrorCode Save(IDataBase* db, const std::filesystem::path* asFile, bool verify, std::string* message);
  // Closes the document and its window, whatever its unsaved changes.
  ErrorCode Close(IDataBase* db);
  void SetName(IDataBase* db, const std::string& name);
  bool IsModified(const IDataBase* db) const;
  void SetModified(IDataBase* db, bool modified);

  // For whoever changes a model (ModifyDocumentCmd; host code that must
  // change a model outside a command calls both itself): NoteModelChanged
  // while changing (marks the document modified), AnnounceContentChanged
  // once done (listeners, then kDocumentChangedMessage and the page-list
  // messages on the document's subject). |frameIDs|: only those frames
  // changed (listeners hear FramesChanged); null: anything may have.
  void NoteModelChanged(IDataBase* db);
  void AnnounceContentChanged(IDataBase* db, bool pagesChanged, bool pageNamesChanged,
                              const std::vector<uint32>* frameIDs = nullptr);

  // Windows, front to back (not counted).
  std::vector<IDocumentPresentation*> GetPresentations() const;
  IDocumentPresentation* GetFrontPresentation() const;
  IDocumentPresentation* GetPresentation(const IDataBase* db) const;
  IDataBase* GetFrontDocument() const;
  ILayoutView* GetFrontView() const;
  // Brings the document's window to the front, opening one when it has
  // none; the active context follows. False when |db| is not open.
  bool BringToFront(IDataBase* db);

  // What the user interface answers for the host, for the running session
  // (none set: no question can be asked).
  enum class SaveChangesAnswer { kSave, kDontSave, kCancel };
  using SaveChangesQuestion = std::function<SaveChangesAnswer(IDocument* document, bool mayCancel)>;
  // The file to save an untitled document to; an empty path cancels.
  using SaveFileChooser = std::function<std::filesystem::path(IDocument* document)>;
  // Shows a failure to the user (opening with UI).
  using ErrorReporter = std::function<void(const std::string& message)>;
  static void SetSaveChangesQuestion(SaveChangesQuestion question);
  static const SaveChangesQuestion& GetSaveChangesQuestion();
  static void SetSaveFileChooser(SaveFileChooser chooser);
  static const SaveFileChooser& GetSaveFileChooser();
  static void SetErrorReporter(ErrorReporter reporter);
  static void ReportError(const std::string& message);

  // The session's application boss (not counted).
  IZmUnknown* GetApplicationBoss() const { return fApplicationBoss; }
  ISession* GetSession() const { return fSession; }

private:
  friend class SessionKeeper<DocumentWorkspace>;
  struct Record;
  explicit DocumentWorkspace(ISession* session);

  Record* Find(const IDataBase* db) const;
  bool OpenWindow(Record& record);
  // Shows the record's window (once the document is set up) in front of
  // the other document windows.
  void ShowWindow(Record& record);
  void CloseQuietly();
  std::string NextUntitledName();
  // Broadcasts of the workspace (none while the session ends).
  void BroadcastOnApplication(ChangeID change, void* changedBy);
  void BroadcastOnDocument(const Record& record, ChangeID change, ProtocolID protocol, void* changedBy);
  // Tells the active context's observers what changed since the last call.
  void AnnounceActiveContext();
  // The running session's hook (none without a session).
  template <class Hook>
  static void SetHook(Hook DocumentWorkspace::*hook, Hook value);
  template <class Hook>
  static const Hook& GetHook(Hook DocumentWorkspace::*hook);

  ISession* fSession;                      // not counted
  IZmUnknown* fApplicationBoss = nullptr;  // not counted
  std::vector<std::unique_ptr<Record>> fDocuments;  // in opening order
  std::vector<Record*> fFrontToBack;                // those with a window
  int32 fUntitledCount = 0;
  uint64 fNextWindowSerial = 1;
  uint64 fAnnouncedDocument = 0;  // database serial of the announced front document
  uint64 fAnnouncedView = 0;      // window serial of the announced front view
  bool fQuiet = false;
  SaveChangesQuestion fQuestion;
  SaveFileChooser fChooser;
  ErrorReporter fReporter;
};

}  // namespace layoria::doc
