/*
 * Holds one table per enumeration, pairing each value with its text, and hands it out through a
 * specialization of EnumNames. NameOf, ValueOf and AllowedNames in the header all scan these same
 * tables, so reading, writing and error messages agree on the spelling. Changing a string here
 * changes what gets written and also makes ValueOf reject text that carries the old spelling. The
 * tables are constant and built on first use, so there is no set-up call to make.
 */
#include "layoria/doc/model/ModelNames.h"

namespace layoria::doc {

// Defines the specialization for E. The parameter list is variadic because the preprocessor splits
// at the commas inside braces: {InkKind::Spot, "spot"} arrives as two arguments, and __VA_ARGS__
// joins them again with their commas. The array must be static since the returned span only points
// at it; a local array would be gone once the function returned.
#define NAMES(E, ...)                                  \
  template <>                                          \
  std::span<const EnumName<E>> EnumNames<E>() {        \
    static const EnumName<E> kNames[] = {__VA_ARGS__}; \
    return kNames;                                     \
  }

// An enumerator left out of its table still compiles, but NameOf then returns an empty view for it
// and ValueOf can never produce it, so extend the table together with the enum. Matching is exact,
// including case: "CMYK" and "process" are found, "cmyk" and "Process" are not. The same text may
// occur in several tables, as "none" does, because a lookup searches only the table of its own
// type. Within one table names must differ, or ValueOf would return the first match. Table order
// is also the order in which AllowedNames lists the names.
NAMES(ColorModel, {ColorModel::Process, "process"}, {ColorModel::Spot, "spot"},
      {ColorModel::Registration, "registration"})
NAMES(ColorSpace, {ColorSpace::CMYK, "CMYK"}, {ColorSpace::RGB, "RGB"}, {ColorSpace::Lab, "Lab"},
      {ColorSpace::Gray, "Gray"}, {ColorSpace::HSB, "HSB"})
NAMES(InkKind, {InkKind::Process, "process"}, {InkKind::Spot, "spot"})
NAMES(StrokeType, {StrokeType::Solid, "solid"}, {StrokeType::Dashed, "dashed"}, {StrokeType::Dotted, "dotted"},
      {StrokeType::Double, "double"}, {StrokeType::ThickThin, "thickThin"}, {StrokeType::ThinThick, "thinThick"},
      {StrokeType::Wavy, "wavy"})
NAMES(TrackedChange, {TrackedChange::None, "none"}, {TrackedChange::Inserted, "inserted"},
      {TrackedChange::Deleted, "deleted"}, {TrackedChange::Moved, "moved"})
NAMES(CrossReferenceState, {CrossReferenceState::UpToDate, "upToDate"},
      {CrossReferenceState::OutOfDate, "outOfDate"}, {CrossReferenceState::Unresolved, "unresolved"})
NAMES(SpanColumnsMode, {SpanColumnsMode::Single, "single"}, {SpanColumnsMode::Span, "span"},
      {SpanColumnsMode::Split, "split"})
NAMES(ParagraphAlignment, {ParagraphAlignment::Left, "left"}, {ParagraphAlignment::Center, "center"},
      {ParagraphAlignment::Right, "right"}, {ParagraphAlignment::Justify, "justify"})
NAMES(ParagraphDirection, {ParagraphDirection::LeftToRight, "leftToRight"},
      {ParagraphDirection::RightToLeft, "rightToLeft"})
NAMES(ImageColorSpace, {ImageColorSpace::Unknown, "unknown"}, {ImageColorSpace::Gray, "Gray"},
      {ImageColorSpace::RGB, "RGB"}, {ImageColorSpace::CMYK, "CMYK"}, {ImageColorSpace::Indexed, "indexed"},
      {ImageColorSpace::Lab, "Lab"})
NAMES(LinkFormat, {LinkFormat::PNG, "PNG"}, {LinkFormat::JPEG, "JPEG"}, {LinkFormat::TIFF, "TIFF"},
      {LinkFormat::GIF, "GIF"}, {LinkFormat::BMP, "BMP"}, {LinkFormat::PSD, "PSD"}, {LinkFormat::PDF, "PDF"},
      {LinkFormat::EPS, "EPS"}, {LinkFormat::AI, "AI"}, {LinkFormat::SVG, "SVG"}, {LinkFormat::Text, "text"},
      {LinkFormat::LayoriaDocument, "LYDOC"}, {LinkFormat::Video, "video"}, {LinkFormat::Audio, "audio"},
      {LinkFormat::Other, "other"})
NAMES(FrameKind, {FrameKind::Text, "text"}, {FrameKind::Graphic, "graphic"}, {FrameKind::Shape, "shape"})
NAMES(BlendMode, {BlendMode::Normal, "normal"}, {BlendMode::Multiply, "multiply"}, {BlendMode::Screen, "screen"},
      {BlendMode::Overlay, "overlay"}, {BlendMode::SoftLight, "softLight"}, {BlendMode::HardLight, "hardLight"},
      {BlendMode::ColorDodge, "colorDodge"}, {BlendMode::ColorBurn, "colorBurn"}, {BlendMode::Darken, "darken"},
      {BlendMode::Lighten, "lighten"}, {BlendMode::Difference, "difference"}, {BlendMode::Exclusion, "exclusion"},
      {BlendMode::Hue, "hue"}, {BlendMode::Saturation, "saturation"}, {BlendMode::Color, "color"},
      {BlendMode::Luminosity, "luminosity"})
NAMES(Effect, {Effect::DropShadow, "dropShadow"}, {Effect::InnerShadow, "innerShadow"},
      {Effect::OuterGlow, "outerGlow"}, {Effect::InnerGlow, "innerGlow"}, {Effect::BevelEmboss, "bevelEmboss"},
      {Effect::Satin, "satin"}, {Effect::BasicFeather, "basicFeather"},
      {Effect::DirectionalFeather, "directionalFeather"}, {Effect::GradientFeather, "gradientFeather"})
NAMES(InteractiveKind, {InteractiveKind::None, "none"}, {InteractiveKind::Button, "button"},
      {InteractiveKind::FormField, "formField"}, {InteractiveKind::Video, "video"},
      {InteractiveKind::Audio, "audio"}, {InteractiveKind::Animation, "animation"},
      {InteractiveKind::MultiStateObject, "multiStateObject"})
NAMES(PageNumberStyle, {PageNumberStyle::Arabic, "arabic"}, {PageNumberStyle::RomanUpper, "romanUpper"},
      {PageNumberStyle::RomanLower, "romanLower"}, {PageNumberStyle::LettersUpper, "lettersUpper"},
      {PageNumberStyle::LettersLower, "lettersLower"})
NAMES(BlendSpace, {BlendSpace::RGB, "RGB"}, {BlendSpace::CMYK, "CMYK"})
NAMES(ConditionIndicatorMode, {ConditionIndicatorMode::Hide, "hide"}, {ConditionIndicatorMode::Show, "show"},
      {ConditionIndicatorMode::ShowAndPrint, "showAndPrint"})
NAMES(ConditionIndicator, {ConditionIndicator::None, "none"}, {ConditionIndicator::Underline, "underline"},
      {ConditionIndicator::Highlight, "highlight"})
NAMES(BookPagination, {BookPagination::NextPage, "nextPage"}, {BookPagination::OddPage, "oddPage"},
      {BookPagination::EvenPage, "evenPage"})

#undef NAMES

}  // namespace layoria::doc
