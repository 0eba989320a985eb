// A resource by its place: locale, plug-in, kind and ID. Widgets are made
// from 'VIEW' resources:
//
//   InterfacePtr<IControlView> row(CreateObject2<IControlView>(RsrcSpec::View(kPrelumenPluginID, 4200)));
//
// A view resource is a widget tree (docs/views.md). Making one creates a
// boss for each widget, feeds each persistent implementation its part of the
// resource through its ReadWrite, adds the children to their panels, and
// then calls DoPostCreate on every widget, parents first.
#pragma once

#include <string>

#include "host/core/HostAPI.h"
#include "host/core/IObjectModel.h"
#include "host/core/LocaleSetting.h"
#include "host/ui/UIIDs.h"

class IDataBase;

struct RsrcSpec {
  std::string fLocale;  // the UI locale the resource is for
  PluginID fPluginID = 0;
  uint32 fKind = kViewRsrcType;
  RsrcID fRsrcID = 0;

  // A view of |plugin| in the current UI locale.
  static RsrcSpec View(PluginID plugin, RsrcID id) {
    return RsrcSpec{LocaleSetting::GetLocale().GetCode(), plugin, kViewRsrcType, id};
  }
};

// Makes the widget tree of a 'VIEW' resource and returns its root's |iid|
// with one reference. Null (with a debug assertion that names the resource
// and the place in it) when there is no such resource or it is malformed;
// nothing is made then. |db| is the database the widgets will belong to
// (null: none).
HOST_API IZmUnknown* CreateObject(const RsrcSpec& spec, InterfaceID iid, IDataBase* db = nullptr);

template <class T>
T* CreateObject2(const RsrcSpec& spec, InterfaceID iid = DefaultIIDOf<T>(), IDataBase* db = nullptr) {
  return static_cast<T*>(::CreateObject(spec, iid, db));
}
