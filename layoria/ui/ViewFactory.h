// Making widget trees from 'VIEW' resources (the host side of
// ::CreateObject(const RsrcSpec&, ...), see host/ui/RsrcSpec.h).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "layoria/core/LayoriaAPI.h"

namespace layoria {

namespace ViewFactory {
// Makes the tree |widget| (a view resource's "widget") of |owner|'s
// resources. Null with |error| ("ORIGIN: /children/1/frame: ...") when it
// is malformed; a mismatch between an implementation's ReadWrite and its
// resource data raises a debug assertion and the widget is made all the
// same.
LAYORIA_API InterfacePtr<IControlView> CreateView(const nlohmann::json& widget, PluginID owner, const std::string& origin,
                                      std::string* error);
// The view resource |id| of |owner| in |locale| through the running
// application's resources.
LAYORIA_API InterfacePtr<IControlView> CreateView(PluginID owner, RsrcID id, const std::string& locale, std::string* error);

// The owner of a resource file loaded on its own (for `layoria shot` and
// `layoria run`) that names no plug-in.
constexpr PluginID kLooseResourcesOwner = 0xFFFF0001u;
// Loads a compiled resource file (lyrc's output) into the running
// application; |owner| is its plug-in ID, or kLooseResourcesOwner. False
// with |error| naming the file and the place.
LAYORIA_API bool LoadResourceFile(const std::string& path, PluginID* owner, std::string* error);
}  // namespace ViewFactory

}  // namespace layoria
