// A font that a document's text is set in, as an object of the document:
// one for each family and style the text names, made when the document
// opens and kept in step with its text. A package data font record reaches
// it through fFontRef:
//
//   InterfacePtr<IDocumentFont> font(
//       static_cast<IDocumentFont*>(record.fFontRef.Instantiate(IID_IDOCUMENTFONT)));
//
// The record of a font embedded in a placed file has none.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/LYFile.h"
#include "host/core/WideString.h"
#include "host/package/PackageIDs.h"

class IDocumentFont : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IDOCUMENTFONT };

  // The family and style as the document's text names them.
  virtual WideString GetRecordedFamily() const = 0;
  virtual WideString GetRecordedStyle() const = 0;
  // The family as the face that sets the text spells it; the recorded
  // family when no face of the font is there.
  virtual WideString GetFamilyName() const = 0;
  // The face's full and PostScript names; empty when no face is there.
  virtual WideString GetFullName() const = 0;
  virtual WideString GetPostScriptName() const = 0;
  // PackageFontRecord::kOK when the font's own face is installed or in the
  // document's fonts folder, PackageFontRecord::kMissing otherwise.
  virtual int32 GetFontStatus() const = 0;
  // A PackageFontRecord technology code (kUnknown without a face).
  virtual int32 GetTechnology() const = 0;
  virtual bool IsDocumentInstalled() const = 0;
  // The face's file (empty without a face).
  virtual LYFile GetFontFile() const = 0;
  // The name to show for the font in |style|: the family name, a blank and
  // the style, spelled as the face spells it when |style| names the face's
  // own style; an empty |style| stands for the recorded one.
  virtual WideString BuildDisplayName(const WideString& style) const = 0;

 protected:
  ~IDocumentFont() override = default;
};
