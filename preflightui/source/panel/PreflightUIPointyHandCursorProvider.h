// The pointing hand over a page cell that a click takes somewhere: a cell
// with text whose column acts on clicks. Elsewhere the default cursor stays.
#pragma once

#include "host/ui/CCursorProvider.h"

class PreflightUIPointyHandCursorProvider : public CCursorProvider {
public:
  explicit PreflightUIPointyHandCursorProvider(IZmUnknown* boss);

  CursorSpec GetCursor(const ZmPoint& mouseLocation, EventModifiers modifiers) override;
  bool CursorChangesWithPosition() const override;
  bool ProvidesCursorWhileTracking() const override;
};
