// The names under which enumerations are written in document and book files.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "layoria/doc/model/Book.h"
#include "layoria/doc/model/Document.h"

namespace layoria::doc {

template <class E>
struct EnumName {
  E value;
  // A view, not a copy: the text must outlive the table, as string literals do.
  std::string_view name;
};

// Has no general definition, so an enumeration without a table fails at link time.
template <class E>
std::span<const EnumName<E>> EnumNames();

// Declares the specializations ahead of the templates below, whose calls must not instantiate the
// general one first.
#define LAYORIA_DOC_ENUM_NAMES(E) \
  template <>                     \
  std::span<const EnumName<E>> EnumNames<E>();
LAYORIA_DOC_ENUM_NAMES(ColorModel)
LAYORIA_DOC_ENUM_NAMES(ColorSpace)
LAYORIA_DOC_ENUM_NAMES(InkKind)
LAYORIA_DOC_ENUM_NAMES(StrokeType)
LAYORIA_DOC_ENUM_NAMES(TrackedChange)
LAYORIA_DOC_ENUM_NAMES(CrossReferenceState)
LAYORIA_DOC_ENUM_NAMES(SpanColumnsMode)
LAYORIA_DOC_ENUM_NAMES(ParagraphAlignment)
LAYORIA_DOC_ENUM_NAMES(ParagraphDirection)
LAYORIA_DOC_ENUM_NAMES(ImageColorSpace)
LAYORIA_DOC_ENUM_NAMES(LinkFormat)
LAYORIA_DOC_ENUM_NAMES(FrameKind)
LAYORIA_DOC_ENUM_NAMES(BlendMode)
LAYORIA_DOC_ENUM_NAMES(Effect)
LAYORIA_DOC_ENUM_NAMES(InteractiveKind)
LAYORIA_DOC_ENUM_NAMES(PageNumberStyle)
LAYORIA_DOC_ENUM_NAMES(BlendSpace)
LAYORIA_DOC_ENUM_NAMES(ConditionIndicatorMode)
LAYORIA_DOC_ENUM_NAMES(ConditionIndicator)
LAYORIA_DOC_ENUM_NAMES(BookPagination)
#undef LAYORIA_DOC_ENUM_NAMES

template <class E>
std::string_view NameOf(E value) {
  for (const auto& entry : EnumNames<E>())
    if (entry.value == value) return entry.name;
  // Empty means the value has no entry.
  return {};
}

template <class E>
std::optional<E> ValueOf(std::string_view name) {
  for (const auto& entry : EnumNames<E>())
    if (entry.name == name) return entry.value;
  // Unknown text is left to the caller to handle; no default value is substituted.
  return std::nullopt;
}

// "\"a\", \"b\" or \"c\"", for error messages.
template <class E>
std::string AllowedNames() {
  std::string out;
  auto names = EnumNames<E>();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The last name gets " or ", earlier ones a comma: with three names, i = 1 adds ", " and i = 2
    // adds " or ". A single name gets no separator.
    if (i > 0) out += i + 1 == names.size() ? " or " : ", ";
    out += "\"" + std::string(names[i].name) + "\"";
  }
  return out;
}

}  // namespace layoria::doc
