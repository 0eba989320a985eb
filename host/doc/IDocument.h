// A document: the root boss (kDocBoss) of the document's database. The same
// boss carries IPageList, IDocumentPlugInData and ISubject; on that subject
// the document announces its changes on the document protocol
// (IID_IDOCUMENT: kDocumentChangedMessage, kAfterSaveDocMessage,
// kBeforeCloseDocMessage, kDocumentNameChangedMessage), its pages on
// IID_IPAGELIST and IID_IPAGENUMBERING, and the preflight engine its
// embedded profiles.
//
//   IDocument* front = Utils<ILayoutUIUtils>()->GetFrontDocument();
//   IDataBase* db = ::GetDataBase(front);   // the document's database
//
// A database is a document's when its root boss is of class kDocBoss.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/LYFile.h"
#include "host/core/UIDRef.h"
#include "host/core/WideString.h"
#include "host/doc/DocIDs.h"

class IDocument : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IDOCUMENT };

  // The name shown for the document: its file's name, "Untitled-1" before
  // the first save, or a name given to it. Saving under a file names it
  // after the file again.
  virtual WideString GetName() const = 0;
  virtual void SetName(const WideString& name) = 0;

  // The file the document was opened from or last saved to; empty when it
  // has none.
  virtual LYFile GetFile() const = 0;
  virtual bool HasFile() const = 0;
  // Opened read-only: saving over its file is refused (kDocReadOnlyError);
  // saving under another file is allowed.
  virtual bool IsReadOnly() const = 0;

  // Unsaved changes. The database's flag (IDataBase::IsModified) says the
  // same; commands set it, saving clears it.
  virtual bool IsModified() const = 0;
  virtual void SetModified(bool modified) = 0;

  // The object that holds what the whole document shares (swatches, inks,
  // settings): here the document boss itself.
  virtual UIDRef GetDocWorkSpace() const = 0;

protected:
  ~IDocument() override = default;
};
