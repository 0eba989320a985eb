/*
 * Holds a layer's name, which frames refer to, and its flags.
 */
#pragma once

#include <string>

namespace layoria::doc {

struct Layer {
  std::string name;
  bool visible = true;
  bool printable = true;
  bool locked = false;
  bool operator==(const Layer&) const = default;
};

}  // namespace layoria::doc
