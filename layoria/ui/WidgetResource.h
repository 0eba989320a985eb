// The widget trees of 'VIEW' resources (docs/views.md): checking one, and
// the stream that each persistent implementation of a widget reads its part
// of the resource from.
//
// A widget's keys belong to the interfaces that read them ("text" to
// ITextControlData, "state" to ITriStateControlData ...); each persistent
// implementation of the widget's boss gets a stream with the fields of its
// interface in a fixed order, followed by the values the resource adds for
// it ("data" for the view, "interfaceData" for any interface). A plug-in
// implementation that derives from a host one reads the host's fields first
// (by calling the base's ReadWrite) and its own after them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/core/ZmTypes.h"

namespace layoria {

class ClassRegistry;

namespace WidgetResource {

// Checks the widget tree |widget| (classes known to |classes|, keys known
// and of the right type, keys that the class has an interface for).
// False with |error| as "WHERE: what", WHERE a JSON pointer below |origin|.
bool Validate(const nlohmann::json& widget, const ClassRegistry& classes, const std::string& origin,
              std::string* error);

// The class of a widget node (after Validate).
ClassID ClassOf(const nlohmann::json& widget);

// Whether the host has fields of its own for |iid| (the interfaces named in
// docs/views.md).
bool HasHostFields(InterfaceID iid);

// The bytes that the implementation bound under |iid| reads from its
// stream, or nothing when the resource has nothing for it. |owner| is the
// plug-in whose resource this is (the default resource plug-in of icons).
std::optional<std::vector<uint8_t>> StreamFor(const nlohmann::json& widget, InterfaceID iid, PluginID owner);

}  // namespace WidgetResource

}  // namespace layoria
