/*
 * Scans this frame's own paragraphs and runs, without following threadNext.
 */
#include "layoria/doc/model/Text.h"

namespace layoria::doc {

bool TextContent::IsOverset() const {
  for (const Paragraph& p : paragraphs)
    for (const TextRun& r : p.runs)
      if (r.overset) return true;
  return false;
}

std::string TextContent::PlainText() const {
  std::string out;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    // Placed between paragraphs only, so the text gains no trailing newline.
    if (i > 0) out += '\n';
    for (const TextRun& r : paragraphs[i].runs) out += r.text;
  }
  return out;
}

}  // namespace layoria::doc
