// Helpers shared by the drawing tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/core/DebugAssert.h"
#include "layoria/ui/graphics/CairoGraphicsPort.h"

namespace ui_graphics_test {

// Clears the recorded debug assertions before and after a test and keeps
// them off standard error.
class AssertionScope {
public:
  AssertionScope() {
    DebugAssertions::SetPrinting(false);
    DebugAssertions::Clear();
  }
  ~AssertionScope() { DebugAssertions::Clear(); }
  AssertionScope(const AssertionScope&) = delete;
  AssertionScope& operator=(const AssertionScope&) = delete;
};

// A PNG picture of one colour, made with the raster port itself.
inline std::string SolidPNG(int32 width, int32 height, double red, double green, double blue) {
  layoria::CairoGraphicsPort port(width, height);
  port.setrgbcolor(red, green, blue);
  port.rectfill(0, 0, width, height);
  return port.EncodePNG();
}

inline uint32 Red(uint32 argb) { return (argb >> 16) & 0xFF; }
inline uint32 Green(uint32 argb) { return (argb >> 8) & 0xFF; }
inline uint32 Blue(uint32 argb) { return argb & 0xFF; }
inline uint32 Alpha(uint32 argb) { return argb >> 24; }

}  // namespace ui_graphics_test
