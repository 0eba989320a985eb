// CCursorProvider: the base of cursor providers. It answers its single
// cursor (empty unless set, which leaves the default) everywhere, changes
// with the position, ignores the modifiers and leaves drags alone.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/HostAPI.h"
#include "host/core/InterfacePtr.h"
#include "host/core/WideString.h"
#include "host/ui/ICursorProvider.h"

class HOST_API CCursorProvider : public CZmUnknown<ICursorProvider> {
public:
  explicit CCursorProvider(IZmUnknown* boss);
  ~CCursorProvider() override;

  CursorSpec GetCursor(const ZmPoint& mouseLocation, EventModifiers modifiers) override;
  bool CursorChangesWithPosition() const override;
  bool ModifiersAffectCursor() const override;
  bool ProvidesCursorWhileTracking() const override;
  void SetSingleCursor(const CursorSpec& cursor) override;

protected:
  const CursorSpec& GetSingleCursor() const { return fCursor; }

private:
  CursorSpec fCursor;
};
