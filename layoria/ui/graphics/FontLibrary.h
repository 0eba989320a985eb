// The font files behind the interface fonts: found through fontconfig (with
// fixed fallback paths), opened once with FreeType and HarfBuzz, and shared
// with cairo for drawing, so that measuring and drawing use the same face.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "host/core/ZmRect.h"
#include "host/core/ZmTypes.h"
#include "host/ui/InterfaceFontInfo.h"
#include "layoria/core/LayoriaAPI.h"

// The C libraries' handles, declared as their headers declare them.
typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_face_t hb_face_t;
typedef struct hb_font_t hb_font_t;
typedef struct _cairo_font_face cairo_font_face_t;

namespace layoria {

// One opened font file. Metrics are in font units.
struct LoadedFace {
  std::string fPath;
  std::string fFamily;
  bool fBold = false;
  FT_Face fFTFace = nullptr;
  hb_face_t* fHBFace = nullptr;
  cairo_font_face_t* fCairoFace = nullptr;
  int32 fUnitsPerEm = 2048;
  int32 fAscender = 0;   // positive, above the baseline
  int32 fDescender = 0;  // positive, below the baseline
  int32 fLineGap = 0;
  // The box every glyph's ink lies in (y up, from the baseline) and the
  // widest advance.
  int32 fInkLeft = 0;
  int32 fInkBottom = 0;
  int32 fInkRight = 0;
  int32 fInkTop = 0;
  int32 fMaxAdvance = 0;

  // Where the ink of a run of text in this face may lie, at |pixelSize|,
  // with its baseline's left end at (x, baselineY) and an advance of at most
  // |maxAdvance| (y down, as the ports draw).
  ZmRect InkBounds(double pixelSize, double x, double baselineY, double maxAdvance) const;
  // An advance that a run of |length| UTF-16 units does not exceed.
  double AdvanceLimit(double pixelSize, size_t length) const;
};

class LAYORIA_API FontLibrary {
public:
  static FontLibrary& Get();

  // The face of |family| in the regular or bold weight, opened on first use.
  // Null only when no usable font file exists on the machine at all.
  const LoadedFace* FaceFor(const std::string& family, bool bold);
  const LoadedFace* FaceFor(const InterfaceFontInfo& font) { return FaceFor(font.GetFamily(), font.IsBold()); }
  // A HarfBuzz font of |face| at |pixelSize|; cached, owned by the library.
  hb_font_t* ShapingFont(const LoadedFace* face, double pixelSize);

  // Where the face of |family| and weight would come from (fontconfig's
  // answer when it names that family, else the fallback path, else "").
  static std::string LocateFontFile(const std::string& family, bool bold);

  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

private:
  FontLibrary();
  ~FontLibrary() = delete;  // lives until the process ends (see Get)
  std::unique_ptr<LoadedFace> Open(const std::string& path, const std::string& family, bool bold);

  std::mutex fMutex;
  FT_Library fFreeType = nullptr;
  std::map<std::pair<std::string, bool>, std::unique_ptr<LoadedFace>> fFaces;
  std::map<std::pair<const LoadedFace*, int64>, hb_font_t*> fShapingFonts;
};

}  // namespace layoria
