// ICursorProvider: which cursor to show over a widget. The empty cursor
// (ID 0, plug-in 0) leaves the host's default (the arrow).
#pragma once

#include <string>

#include "host/core/IZmUnknown.h"
#include "host/core/ZmPoint.h"
#include "host/ui/IEvent.h"
#include "host/ui/UIIDs.h"

// A cursor: a picture of a cursor plug-in (the host's are kHostCursorPluginID),
// or a file, with its hot spot.
struct CursorSpec {
  RsrcID fCursorID = 0;
  PluginID fPluginID = 0;
  std::string fFile;
  int32 fHotSpotX = 0;
  int32 fHotSpotY = 0;

  bool IsEmpty() const { return fCursorID == 0 && fPluginID == 0 && fFile.empty(); }
  bool operator==(const CursorSpec&) const = default;
};

class ICursorProvider : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ICURSORPROVIDER };

  // The cursor with the mouse at |mouseLocation| (window content
  // coordinates) and |modifiers| held.
  virtual CursorSpec GetCursor(const ZmPoint& mouseLocation, EventModifiers modifiers) = 0;
  // Whether the cursor may change while the mouse moves over the widget
  // (it is asked again on every move).
  virtual bool CursorChangesWithPosition() const = 0;
  // Whether holding a modifier may change it.
  virtual bool ModifiersAffectCursor() const = 0;
  // Whether the provider also decides the cursor while the mouse is
  // captured by a drag.
  virtual bool ProvidesCursorWhileTracking() const = 0;
  // One cursor for the whole widget, whatever the position.
  virtual void SetSingleCursor(const CursorSpec& cursor) = 0;

protected:
  ~ICursorProvider() override = default;
};
