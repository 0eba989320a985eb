// The plug-ins whose data documents carry but that the running host has
// not loaded, by name (the ID when the document records no name), each
// once, in the documents' order.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "host/core/ISession.h"
#include "host/core/InterfacePtr.h"
#include "host/package/IPlugInQuery.h"
#include "layoria/doc/model/Document.h"

namespace layoria::package {

inline void AddMissingPlugIns(const doc::Document& document, std::vector<std::string>* names) {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IPlugInQuery> query(
      session ? static_cast<IPlugInQuery*>(session->QueryInterface(IID_IPLUGINQUERY)) : nullptr);
  if (!query) return;
  for (const doc::PluginData& plugIn : document.plugins) {
    if (query->IsPlugInLoaded(plugIn.id)) continue;
    const std::string name = plugIn.name.empty() ? std::to_string(plugIn.id) : plugIn.name;
    if (std::find(names->begin(), names->end(), name) == names->end()) names->push_back(name);
  }
}

}  // namespace layoria::package
