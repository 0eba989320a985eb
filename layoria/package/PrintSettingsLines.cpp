/*
 * Turns print settings into a fixed array of "label: value" texts. Most lines take one setting
 * through Value, which picks the stored value or a default and has it formatted by type. Scale,
 * copies, output and bleed are first put together from several settings or reworded. The position
 * of a line in the array is part of the contract, because PrintSettingsSummary fetches lines by
 * index.
 */
#include "layoria/package/PrintSettingsLines.h"

#include <cmath>
#include <cstdio>

namespace layoria::package {

namespace {

// %g keeps six significant digits and drops trailing zeros: 100.0 gives "100" and 12.5 gives
// "12.5", while 1234567 becomes "1.23457e+06". The longest such text fits well within 32
// characters.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// The value as shown: booleans On or Off, numbers without trailing zeros.
std::string Shown(const doc::PrintValue& value) {
  if (const bool* b = std::get_if<bool>(&value)) return *b ? "On" : "Off";
  if (const double* d = std::get_if<double>(&value)) return Number(*d);
  // Whatever is neither a boolean nor a number must be a string here, as std::get throws for
  // another alternative.
  return std::get<std::string>(value);
}

// The fallback stands in for a missing setting and also for one stored as an empty string, so a
// line never ends after its label.
std::string Value(const doc::PrintSettings& print, const char* name, const char* fallback) {
  const doc::PrintValue* value = print.Find(name);
  if (!value) return fallback;
  std::string text = Shown(*value);
  return text.empty() ? std::string(fallback) : text;
}

std::string Line(const char* label, const std::string& value) { return std::string(label) + ": " + value; }

}  // namespace

std::array<std::string, PrintSettingsLines::kCount> PrintSettingsLines::Lines(const doc::PrintSettings& print) {
  // The flags add to the count in this order: 3 copies with both set read "3, Collated, Reverse
  // Order".
  std::string copies = Value(print, "copies", "1");
  if (print.Flag("collate")) copies += ", Collated";
  if (print.Flag("reverseOrder")) copies += ", Reverse Order";
  std::string scale = Value(print, "scale", "100");
  // The percent sign goes only on a number. A missing scale counts as the number 100 and reads
  // "100%", while a text such as "Fit" stays as it is.
  if (std::holds_alternative<double>(print.Find("scale") ? *print.Find("scale") : doc::PrintValue(100.0))) scale += "%";
  std::string output = Value(print, "output", "composite");
  // Only these two stored words are reworded for display; another value passes through unchanged.
  if (output == "composite")
    output = "Composite";
  else if (output == "separations")
    output = "Separations";
  std::string bleed = print.Flag("useDocumentBleed") ? "Document Bleed" : "None";
  if (print.Flag("includeSlug")) bleed += ", Include Slug";
  // Inserting or moving a line here shifts the indexes that the getters of PrintSettingsSummary
  // use, so both must change together, along with kCount.
  return {
      Line("Printer", Value(print, "printer", "None")),
      Line("PPD", Value(print, "ppd", "None")),
      Line("Paper Size", Value(print, "paperSize", "Defined by Driver")),
      Line("Orientation", Value(print, "orientation", "Portrait")),
      Line("Scale", scale),
      Line("Copies", copies),
      Line("Pages", Value(print, "pages", "All")),
      Line("Print Blank Pages", Value(print, "printBlankPages", "Off")),
      Line("Print Non-printing Objects", Value(print, "printNonprinting", "Off")),
      Line("Output", output),
      Line("Trapping", Value(print, "trapping", "Off")),
      Line("Flip", Value(print, "flip", "None")),
      Line("Negative", Value(print, "negative", "Off")),
      Line("Screening", Value(print, "screening", "Default")),
      Line("Crop Marks", Value(print, "cropMarks", "Off")),
      Line("Bleed Marks", Value(print, "bleedMarks", "Off")),
      Line("Registration Marks", Value(print, "registrationMarks", "Off")),
      Line("Color Bars", Value(print, "colorBars", "Off")),
      Line("Page Information", Value(print, "pageInformation", "Off")),
      Line("Bleed", bleed),
      Line("Download Fonts", Value(print, "downloadFonts", "Complete")),
      Line("Send Data", Value(print, "sendData", "All")),
  };
}

}  // namespace layoria::package
