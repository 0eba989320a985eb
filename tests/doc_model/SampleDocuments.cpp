/*
 * Supplies the two documents that the model tests load, edit and save. The small one is handed out
 * as a JSON value, to be changed member by member and then dumped and parsed; the large one as
 * text, to be written to a file and later compared with what saving produced. Both are built anew
 * on each call, so a test can alter its copy without touching another's. The tests quote IDs,
 * names, counts and sizes from the large text, so a change there has to be carried into their
 * expectations.
 */
#include "tests/doc_model/SampleDocuments.h"

namespace doc_model_test {

// Settings, sections, layers, swatches and inks are absent, and the frame names no layer. The test
// of the reader's defaults counts on these gaps and on there being exactly one page, so adding a
// part here takes its default out of test.
nlohmann::json MinimalDocumentJson() {
  // Parsing throws on malformed text, so a slip in this literal shows up at the call and not as a
  // puzzling result later.
  return nlohmann::json::parse(R"({
    "format": "layoria-document",
    "version": 1,
    "pages": [
      {"size": [612, 792], "frames": [{"id": 1, "type": "shape", "bounds": [0, 0, 10, 10]}]}
    ]
  })");
}

// Values that read alike but save differently would break the JSON comparison: a time ending in
// "30.5Z" would come back with seven decimals, so times are given with all seven. Built-in
// swatches are not listed either: a loaded document holds seven, but saving must give back the
// three listed here.
std::string FullDocumentText() {
  // The parts refer to each other and have to stay in step: frames name listed layers, the first
  // two pages name the master, Gold names the ink it is printed with, and frame 1 threads to frame
  // 3. Frame IDs are distinct across masters and pages, since one lookup searches both. The word
  // list is read on loading, so callers put that file in place first; the photo and the PDF are
  // only named, and the tests load the document without them.
  return R"JSON({
  "format": "layoria-document",
  "version": 1,
  "settings": {
    "bleed": {"top": 9, "bottom": 9, "inside": 0, "outside": 9},
    "slug": {"top": 0, "bottom": 36, "inside": 0, "outside": 0},
    "facingPages": true,
    "transparencyBlendSpace": "RGB",
    "language": "de_DE",
    "colorManagement": {"enabled": false, "rgbProfile": "Wide Gamut RGB", "cmykProfile": "ISO Coated v2"},
    "conditionIndicators": "showAndPrint"
  },
  "sections": [
    {"firstPage": 0, "startNumber": 1, "style": "romanLower"},
    {"firstPage": 2, "startNumber": 1, "style": "arabic", "prefix": "A-"}
  ],
  "spreads": [{}, {"hidden": true}, {}],
  "layers": [
    {"name": "Text", "visible": true, "printable": true},
    {"name": "Notes", "visible": false, "printable": false, "locked": true}
  ],
  "swatches": [
    {"name": "Warm Red", "model": "spot", "space": "Lab", "values": [50, 70, 40]},
    {"name": "Sky", "model": "process", "space": "RGB", "values": [120, 180, 255]},
    {"name": "Gold", "model": "spot", "space": "CMYK", "values": [0, 20, 60, 20]}
  ],
  "inks": [
    {"name": "Process Cyan", "kind": "process", "angle": 15, "frequency": 150},
    {"name": "Process Magenta", "kind": "process", "angle": 75, "frequency": 150},
    {"name": "Process Yellow", "kind": "process", "angle": 0, "frequency": 150},
    {"name": "Process Black", "kind": "process", "angle": 45, "frequency": 175},
    {"name": "Warm Red", "kind": "spot", "angle": 45, "frequency": 150},
    {"name": "Gold", "kind": "spot", "alias": "Warm Red", "angle": 30, "frequency": 133}
  ],
  "conditions": [
    {"name": "Print", "visible": true, "indicator": "highlight"},
    {"name": "Web", "visible": false, "indicator": "none"}
  ],
  "masters": [
    {"name": "A-Master", "frames": [
      {"id": 100, "type": "text", "name": "folio", "layer": "Text", "bounds": [36, 750, 100, 770],
       "text": {"paragraphs": [{"runs": [{"text": "Folio", "font": {"family": "DejaVu Sans", "style": "Bold"}, "size": 8}]}]}}
    ]}
  ],
  "pages": [
    {"size": [612, 792], "master": "A-Master", "spread": 0, "frames": [
      {"id": 1, "type": "text", "name": "story", "layer": "Text", "bounds": [36, 36, 576, 400], "rotation": 2.5,
       "scale": [110, 90], "fill": {"color": "Paper", "overprint": true}, "stroke": {"weight": 0.25, "color": "Gold", "tint": 50, "type": "dashed", "overprint": true},
       "transparency": {"opacity": 80, "blendMode": "multiply", "effects": ["dropShadow", "gradientFeather"]},
       "interactive": "button", "hyperlink": {"url": "https://example.com/frame"},
       "text": {"columns": 2, "gutter": 18, "threadNext": 3, "paragraphs": [
         {"style": "Heading", "spanColumns": {"mode": "span", "count": 2}, "runs": [
           {"text": "Überschrift", "font": {"family": "DejaVu Serif", "style": "Bold Italic"}, "size": 24,
            "horizontalScale": 90, "verticalScale": 110, "tracking": -20,
            "fill": {"color": "Warm Red", "tint": 80}, "stroke": {"weight": 0.1, "color": "Black"},
            "language": "en_GB", "overrides": ["font", "kerningTracking", "language", "color"],
            "conditions": ["Print", "Web"], "change": "inserted"}
         ]},
         {"spanColumns": {"mode": "split", "count": 3}, "runs": [
           {"text": "see page 3", "font": {"family": "DejaVu Sans", "style": "Book"}, "size": 10,
            "crossReference": {"target": "Chapter 2", "state": "outOfDate"}},
           {"text": "Figure 1", "font": {"family": "DejaVu Sans", "style": "Book"}, "size": 10,
            "captionVariable": {"name": "Image Name", "resolved": false}},
           {"text": "x^2", "font": {"family": "DejaVu Sans", "style": "Book"}, "size": 10,
            "mathPlaceholder": {"expression": "x^2 + y^2"}},
           {"text": "our site", "font": {"family": "DejaVu Sans", "style": "Book"}, "size": 10,
            "hyperlink": {"url": "https://example.com/"}, "change": "deleted"}
         ]}
       ]}},
      {"id": 2, "type": "graphic", "layer": "Notes", "bounds": [36, 420, 300, 700], "hidden": true, "nonprinting": true,
       "graphic": {"link": {"path": "Links/photo.png", "format": "PNG", "placedFileTime": "2024-05-01T10:20:30.1234567Z",
         "placedFileSize": 12345,
         "image": {"pixelWidth": 1200, "pixelHeight": 800, "ppi": [300, 300], "colorSpace": "RGB", "bitsPerComponent": 8,
                   "alpha": true, "iccProfile": true, "iccProfileName": "sRGB IEC61966-2.1"},
         "layerOverrides": true, "fpo": true, "opi": true},
        "scale": [25, 30],
        "colorOverride": {"profile": "Coated FOGRA39", "renderingIntent": "relativeColorimetric"}}}
    ]},
    {"size": [612, 792], "master": "A-Master", "spread": 1, "frames": []},
    {"size": [792, 612], "spread": 1, "frames": [
      {"id": 3, "type": "text", "layer": "Text", "bounds": [36, 36, 300, 300], "text": {"paragraphs": [
        {"runs": [
          {"text": "Fits.", "font": {"family": "DejaVu Sans", "style": "Book"}, "size": 10},
          {"text": "Does not fit.", "font": {"family": "Missing Family", "style": "Regular"}, "size": 4, "overset": true}
        ]}
      ]}},
      {"id": 4, "type": "graphic", "layer": "Text", "bounds": [0, 0, 100, 100],
       "graphic": {"link": {"path": "/srv/art/logo.pdf", "format": "PDF", "embedded": true,
         "placedFileTime": "1970-01-01T00:00:00.0000000Z", "placedFileSize": 0,
         "fonts": [{"family": "Futura", "style": "Medium"}, {"family": "Garamond", "style": "Italic", "complete": false}]}}},
      {"id": 5, "type": "shape", "layer": "Text", "bounds": [10, 10, 20, 20], "interactive": "video"}
    ]},
    {"size": [612, 792], "spread": 2, "frames": []}
  ],
  "dictionaries": [
    {"language": "en_US", "words": ["Layoria", "preflight"]},
    {"language": "de_DE", "file": "Dictionaries/de_DE.txt"}
  ],
  "plugins": [{"id": 4711, "name": "Table Tools"}],
  "print": {"copies": 2, "printer": "Proof", "separations": true},
  "preflight": {
    "profiles": [{"name": "Print", "rules": [{"id": "ImageResolution", "on": true}]}],
    "options": {"workingProfile": "Print", "scope": 1, "pageRange": "1-2"}
  }
}
)JSON";
}

}  // namespace doc_model_test
