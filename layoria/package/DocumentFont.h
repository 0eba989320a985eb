// IDocumentFont of kDocumentFontBoss: one font a document's text names. It
// keeps only the family and style; everything else is asked of the font
// manager (the document's fonts folder first, then the machine's fonts)
// each time, so that it follows fonts that are installed or removed.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/package/IDocumentFont.h"
#include "layoria/doc/FontManager.h"

namespace layoria::package {

class DocumentFont final : public CZmUnknown<IDocumentFont> {
 public:
  explicit DocumentFont(IZmUnknown* boss) : CZmUnknown<IDocumentFont>(boss) {}

  // The font the object stands for (DocumentFonts sets it once made).
  void SetFont(const doc::FontRef& font) { fFont = font; }
  const doc::FontRef& GetFont() const { return fFont; }

  WideString GetRecordedFamily() const override { return WideString(fFont.family); }
  WideString GetRecordedStyle() const override { return WideString(fFont.style); }
  WideString GetFamilyName() const override;
  WideString GetFullName() const override;
  WideString GetPostScriptName() const override;
  int32 GetFontStatus() const override;
  int32 GetTechnology() const override;
  bool IsDocumentInstalled() const override;
  LYFile GetFontFile() const override;
  WideString BuildDisplayName(const WideString& style) const override;

 private:
  struct Face {
    doc::ResolvedFont fResolved;
    doc::FontFace fFace;  // the face's own family and style (empty without a face)
  };
  Face Resolve() const;

  doc::FontRef fFont;
};

}  // namespace layoria::package
