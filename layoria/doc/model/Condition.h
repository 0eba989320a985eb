#pragma once

#include <string>

namespace layoria::doc {

enum class ConditionIndicator { None, Underline, Highlight };

// A condition that runs of text can carry; hidden conditions hide their text.
struct Condition {
  std::string name;
  bool visible = true;
  ConditionIndicator indicator = ConditionIndicator::Underline;
  bool operator==(const Condition&) const = default;
};

}  // namespace layoria::doc
