// The host's preflight engine: one per running application. It owns the
// manager boss (IPreflightManager, the rule registry, the process manager),
// the preflight data of the application (profiles and options, stored in the
// state folder), of each open document (embedded profiles and options, kept
// in the document) and of each open book (book options), and one process per
// open document that checks the document in idle-time steps.
//
//   auto engine = PreflightEngine::Start({}, &error);   // after the session
//   engine->OpenDocument(db, &document);                // for each open document
//   engine->RunUntilSettled();                          // idle until every process is done
//
// Changes of stored preflight data (through commands or setters) are noted
// and announced in one place, FlushChanges, which also writes them where they
// are stored and re-runs the processes whose inputs changed. Commands flush
// when they finish; every idle step flushes first.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/core/UIDRef.h"
#include "host/preflight/PreflightIDs.h"
#include "host/preflight/PreflightResultRecord.h"
#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/FontManager.h"

class IPreflightBookOptions;
class IPreflightOptions;
class IPreflightProfile;
class IPreflightProfileList;
class IPreflightResults;

namespace layoria {
class DataBase;
}  // namespace layoria

namespace layoria::doc {
struct Book;
struct Document;
struct FontRef;
struct ImageFacts;
struct Link;
}  // namespace layoria::doc

namespace layoria::preflight {

class DocumentProcess;
class PreflightIdleTask;
struct OptionValues;
struct ProfileData;

struct EngineOptions {
  std::string fStateFolder;                    // empty: the session's state folder
  IDataBase* fApplicationDataBase = nullptr;   // null: the session's, else a database of the engine's own
};

// What the last performed record action went to.
struct NavigationRecord {
  IDataBase* fDocument = nullptr;
  int32 fPageIndex = -1;
  int32 fMasterIndex = -1;
  uint32 fFrameID = 0;
  int32 fCount = 0;  // actions performed since start
};

class LAYORIA_API PreflightEngine {
public:
  static constexpr const char* kStateFileName = "preflight.json";

  // Starts the engine with the running object model (and session, when one
  // runs). Null with |error| when the state folder cannot be used. A stored
  // state file that cannot be read is moved aside to "preflight.json.bad" and
  // the engine starts with the built-in profile (see GetWarnings).
  static std::unique_ptr<PreflightEngine> Start(const EngineOptions& options, std::string* error);
  ~PreflightEngine();
  PreflightEngine(const PreflightEngine&) = delete;
  PreflightEngine& operator=(const PreflightEngine&) = delete;
  static PreflightEngine* Current();
  // Reads the text of a stored state file (|label| names it in |error|):
  // the options and every profile, or false when any of it is refused.
  static bool ReadApplicationState(const std::string& text, const std::string& label, OptionValues* options,
                                   std::vector<ProfileData>* profiles, std::string* error);

  // Documents. |model| must live until CloseDocument. The document's stored
  // profiles and options are read from the model; what the engine changes is
  // written back into the model (and the model marked modified). A new
  // document takes the application's options (and its working profile, when
  // the application says to embed it). Returns the document's process key.
  uint32 OpenDocument(IDataBase* db, layoria::doc::Document* model, bool isNew = false);
  // The document's contents changed: its process checks it again.
  void DocumentChanged(IDataBase* db);
  // Only the frames |frameIDs| changed (edited, moved, resized, added,
  // removed, re-threaded or renamed): the next check re-checks those frames,
  // the other frames of their threads and the frames whose cross references
  // name them, and keeps what the last one found for the rest. Pages, masters, layers, swatches and settings as they were;
  // any other change goes through DocumentChanged.
  void FramesChanged(IDataBase* db, const std::vector<uint32>& frameIDs);
  void CloseDocument(IDataBase* db);
  bool IsOpenDocument(const IDataBase* db) const;
  layoria::doc::Document* GetDocumentModel(const IDataBase* db) const;
  uint32 GetDocumentKey(const IDataBase* db) const;
  IDataBase* GetDocumentByKey(uint32 key) const;
  std::vector<IDataBase*> GetOpenDocuments() const;  // in the order they were opened

  // Books: |model| must live until CloseBook.
  void OpenBook(IDataBase* db, layoria::doc::Book* model);
  void CloseBook(IDataBase* db);
  bool IsOpenBook(const IDataBase* db) const;
  layoria::doc::Book* GetBookModel(const IDataBase* db) const;

  // Idle time: one step of every process that has work. Flushes noted changes
  // first and delivers lazy notifications after. True while work remains.
  // The engine installs an idle task that calls it on every pass of the
  // host's idle time (IdleTasks::RunOnce, the UI driver's PumpIdle).
  bool Idle();
  // Idle until every process is settled (state 0 or 5); the number of steps.
  int32 RunUntilSettled(int32 maxSteps = 100000);
  bool IsSettled() const;

  // Change notes (from the preflight objects' setters and commands).
  enum class Change { kProfile, kProfileAdded, kProfileRemoved, kOptions, kBookOptions, kEverything };
  void NoteChange(IDataBase* db, UID uid, Change change);
  void FlushChanges();
  // While loading, nothing is noted.
  bool IsLoading() const { return fLoading > 0; }

  // Preflight data of a database, with a new reference; null when it has none.
  IPreflightProfileList* QueryProfileList(IDataBase* db) const;
  IPreflightOptions* QueryOptions(IDataBase* db) const;
  IPreflightBookOptions* QueryBookOptions(IDataBase* db) const;
  IDataBase* GetApplicationDataBase() const { return fAppDB; }
  IZmUnknown* GetManagerBoss() const { return fManagerBoss.get(); }
  // Creates the book's data boss (inside a command); its options then exist.
  IPreflightBookOptions* CreateBookOptions(IDataBase* book);

  // The profile a document is checked with now (new reference), and whether
  // it is the document's embedded profile.
  IPreflightProfile* QueryActiveProfile(IDataBase* document, bool* embedded) const;
  // The profile of the application list named |name|, else the built-in one.
  IPreflightProfile* QueryApplicationProfileOrDefault(const WideString& name) const;

  // The process of a document (not counted), or null.
  DocumentProcess* FindProcess(const IDataBase* db) const;
  std::vector<DocumentProcess*> GetProcesses() const;

  // Performs a record's action: records it and hands it to the navigation handler.
  bool Navigate(const PreflightActionTarget& target);
  const NavigationRecord& GetLastNavigation() const { return fLastNavigation; }
  using NavigationHandler = std::function<void(const NavigationRecord&)>;
  void SetNavigationHandler(NavigationHandler handler) { fNavigationHandler = std::move(handler); }

  // How rules learn about fonts and images. The defaults ask the document
  // model's font manager and link resolver (EngineDefaults.h); tests and
  // hosts may answer themselves.
  using FontAvailability = std::function<bool(const layoria::doc::FontRef&, const layoria::doc::Document&)>;
  using ImageFactsSource = std::function<bool(const layoria::doc::Link&, const std::filesystem::path& documentFolder,
                                              layoria::doc::ImageFacts* facts)>;
  void SetFontAvailability(FontAvailability check) { fFontAvailability = std::move(check); }
  void SetImageFactsSource(ImageFactsSource source) {
    fImageFacts = std::move(source);
    fImageFactsDefault = false;
  }
  // Whether the image facts are the link resolver's (as at start).
  bool UsesDefaultImageFacts() const { return fImageFactsDefault && fImageFacts != nullptr; }
  const FontAvailability& GetFontAvailability() const { return fFontAvailability; }
  const ImageFactsSource& GetImageFactsSource() const { return fImageFacts; }
  // What rules learn of a font beyond whether it is there (its status,
  // technology and embedding licence), and which characters of a text its
  // face has no glyph for. The defaults ask the same font manager.
  using FontDetailsSource = std::function<layoria::doc::ResolvedFont(const layoria::doc::FontRef&,
                                                                     const layoria::doc::Document&)>;
  using GlyphCoverage =
      std::function<std::vector<char32_t>(const layoria::doc::ResolvedFont&, std::string_view utf8)>;
  void SetFontDetailsSource(FontDetailsSource source) { fFontDetails = std::move(source); }
  void SetGlyphCoverage(GlyphCoverage coverage) { fGlyphCoverage = std::move(coverage); }
  const FontDetailsSource& GetFontDetailsSource() const { return fFontDetails; }
  const GlyphCoverage& GetGlyphCoverage() const { return fGlyphCoverage; }

  // Problems met while reading stored data (a bad state file, a document's
  // bad embedded profile), one text each naming the file and the place.
  const std::vector<std::string>& GetWarnings() const { return fWarnings; }
  void AddWarning(std::string warning) { fWarnings.push_back(std::move(warning)); }
  // The last failure to write the state file; empty when the last write worked.
  const std::string& GetLastSaveError() const { return fLastSaveError; }
  const std::string& GetStateFilePath() const { return fStateFile; }
  // Writes the application's profiles and options to the state file now.
  bool SaveApplicationState();

private:
  struct DocumentEntry;
  struct BookEntry;
  struct PendingChange {
    IDataBase* fDataBase = nullptr;
    UID fUID = 0;
    Change fChange = Change::kProfile;
    bool operator<(const PendingChange& o) const {
      return std::tie(fDataBase, fUID, fChange) < std::tie(o.fDataBase, o.fUID, o.fChange);
    }
  };

  PreflightEngine() = default;
  bool Boot(const EngineOptions& options, std::string* error);
  void LoadApplicationState();
  void EnsureDefaultProfile();
  void LoadDocumentState(DocumentEntry& entry, bool isNew);
  void WriteDocumentState(DocumentEntry& entry);
  void WriteBookState(BookEntry& entry);
  DocumentEntry* FindDocument(const IDataBase* db) const;
  BookEntry* FindBook(const IDataBase* db) const;
  UID FindDataBoss(IDataBase* db, ClassID cls, UID hint) const;
  IZmUnknown* QueryDataBoss(IDataBase* db) const;
  void Reconsider(DocumentEntry& entry);
  std::string SignatureOf(DocumentEntry& entry) const;
  void Broadcast(const std::vector<PendingChange>& changes);
  UID ProfileOwning(IDataBase* db, UID uid) const;

  std::unique_ptr<PreflightIdleTask> fIdleTask;
  InterfacePtr<IZmUnknown> fManagerBoss;
  IDataBase* fAppDB = nullptr;
  std::unique_ptr<DataBase> fOwnAppDB;
  bool fAppDBOfSession = false;
  UID fAppDataUID = 0;
  std::string fStateFile;
  std::vector<std::unique_ptr<DocumentEntry>> fDocuments;
  std::vector<std::unique_ptr<BookEntry>> fBooks;
  uint32 fNextDocumentKey = 1;
  uint32 fNextProcessID = 1;
  std::set<PendingChange> fPending;
  std::vector<PendingChange> fPendingOrder;
  int32 fFlushing = 0;
  int32 fLoading = 0;
  NavigationRecord fLastNavigation;
  NavigationHandler fNavigationHandler;
  FontAvailability fFontAvailability;
  ImageFactsSource fImageFacts;
  bool fImageFactsDefault = false;
  FontDetailsSource fFontDetails;
  GlyphCoverage fGlyphCoverage;
  std::vector<std::string> fWarnings;
  std::string fLastSaveError;
};

// Notes a change of the preflight object |impl| (any implementation of a boss
// in a database) with the running engine; nothing without one, while it loads,
// or for bosses outside every database.
void NotePreflightChange(const IZmUnknown* impl, PreflightEngine::Change change);

}  // namespace layoria::preflight
