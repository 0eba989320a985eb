// Sets one paragraph into lines: shapes its runs to measure them, finds the
// places where a line may break, and builds the composed lines the composer
// asks for, one width at a time (columns of a thread may differ in width).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "layoria/doc/FontManager.h"
#include "layoria/doc/model/Text.h"
#include "layoria/layout/ComposedLine.h"
#include "layoria/layout/ParagraphTools.h"
#include "layoria/layout/RunFace.h"
#include "layoria/layout/ShapingFaces.h"

struct UBiDi;

namespace layoria::layout {

// Where a story's lines put their runs and glyphs, all in one place: each
// run's glyphs start at its entry of glyphStarts. The lines and runs view
// them once the story is done.
struct LineParts {
  std::vector<ComposedRun>& runs;
  std::vector<ComposedGlyph>& glyphs;
  std::vector<std::size_t>& glyphStarts;
};

class ParagraphSetter {
 public:
  // The setter borrows |tools| for its life: one setter uses them at a time.
  // It sets one paragraph after another, keeping its buffers between them.
  explicit ParagraphSetter(ParagraphTools& tools);
  ~ParagraphSetter();
  ParagraphSetter(const ParagraphSetter&) = delete;
  ParagraphSetter& operator=(const ParagraphSetter&) = delete;

  // Starts on |paragraph|, the |paragraphIndex|-th of its story. |faces|: the
  // face of every run of it; |shown|: whether the run is composed at all
  // (deleted text and hidden conditions are not). Composed runs point to the
  // runs of |paragraph|, which must outlive them. The other calls are for
  // the paragraph last started on.
  void Set(const doc::Paragraph& paragraph, std::size_t paragraphIndex, const std::vector<const RunFace*>& faces,
           const std::vector<bool>& shown);

  // The paragraph's text in UTF-16 code units.
  std::int32_t Length() const { return static_cast<std::int32_t>(fText.size()); }
  // Characters (code points) from |start| to the end.
  std::size_t CharactersFrom(std::int32_t start) const;

  // Where the line that starts at |start| ends when it may be |width| points
  // wide: after the last break opportunity that fits, else inside the first
  // word that does not. |start| when not even one character fits. An empty
  // paragraph has one empty line (0 to 0).
  std::int32_t NextLine(std::int32_t start, double width) const;

  // The line from |start| to |end| laid out between |left| and |right| with
  // its baseline at 0. |last|: the paragraph's last line, which justified
  // text leaves unjustified. Characters that the face has no glyph for are
  // added to |missing| as (run index, character). Its runs and glyphs are
  // added to |parts|, the line's own runs left empty.
  ComposedLine SetLine(std::int32_t start, std::int32_t end, double left, double right, bool last,
                       std::vector<std::pair<std::size_t, char32_t>>* missing, LineParts& parts) const;

 private:
  struct Piece {
    std::size_t run = 0;
    std::int32_t start = 0;
    std::int32_t end = 0;
  };
  struct Extents {
    double ascent = 0;
    double descent = 0;
    double size = 0;
  };

  struct Stretch {
    std::int32_t start, end;
    bool rtl;
  };
  struct Shaped {
    Piece piece;
    bool rtl;
    bool withFace;  // shaped in a face; otherwise it only takes room
    std::span<const ShapedGlyph> glyphs;
  };

  // The runs' pieces that cover [start, end), in logical order, into |out|.
  void PiecesIn(std::int32_t start, std::int32_t end, std::vector<Piece>& out) const;
  Extents ExtentsOf(std::int32_t start, std::int32_t end) const;
  std::int32_t TrimTrailingSpace(std::int32_t start, std::int32_t end) const;
  double Scale(std::size_t run) const;    // font units to points, horizontally
  double Tracking(std::size_t run) const;  // points after each character
  void Measure();
  void FindBreaks();

  const doc::Paragraph* fParagraph = nullptr;
  std::size_t fIndex = 0;
  std::vector<const RunFace*> fFaces;
  std::u16string fText;
  std::vector<std::size_t> fRunOf;        // per code unit: the run
  std::vector<std::uint32_t> fByteOf;     // per code unit: UTF-8 offset in its run
  std::vector<Piece> fRuns;               // shown runs, in order
  std::vector<double> fPrefix;            // advance widths summed, one more than fText
  std::vector<bool> fClusterStart;        // a line may break before this unit in a word
  std::vector<bool> fBreakBefore;         // a line break opportunity before this unit
  std::vector<bool> fHardBefore;          // a forced break before this unit
  ParagraphTools& fTools;
  // Scratch space of the calls, kept to spare allocations.
  std::vector<double> fAdvance;
  std::vector<std::pair<std::int32_t, bool>> fLevels;
  mutable std::vector<Piece> fPieces;
  mutable std::vector<Stretch> fStretches;
  mutable std::vector<Shaped> fShaped;
  mutable std::vector<double> fWidths;
  UBiDi* fBidi = nullptr;                 // the tools' paragraph analysis; null: none
};

}  // namespace layoria::layout
