// The face a run of text is set and drawn in. A composer keeps one of each
// and every run set in it points to it.
#pragma once

#include <filesystem>

#include "layoria/doc/FontManager.h"

namespace layoria::layout {

struct ShapingFace;

struct RunFace {
  doc::FontStatus status = doc::FontStatus::Missing;
  std::filesystem::path file;  // empty: no face at all
  int faceIndex = 0;
  bool fallback = false;       // another face than the one the document names
  const ShapingFace* face = nullptr;
};

}  // namespace layoria::layout
