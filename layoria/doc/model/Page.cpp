/*
 * Turns a page number into arabic, roman or letter text; the lowercase styles are the uppercase
 * result passed through Lower.
 */
#include "layoria/doc/model/Page.h"

#include <cctype>

namespace layoria::doc {
namespace {
std::string Roman(int n) {
  static const struct {
    int value;
    const char* text;
  } kDigits[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                 {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},   {1, "I"}};
  std::string out;
  // Relies on descending values with the subtractive pairs in between: 1994 gives M, CM, XC, IV.
  for (const auto& d : kDigits)
    while (n >= d.value) {
      out += d.text;
      n -= d.value;
    }
  return out;
}

std::string Letters(int n) {
  std::string out;
  while (n > 0) {
    // There is no zero digit, so each round shifts to 0..25 first: 28 becomes 27, giving B, then 1
    // becomes 0, giving A: "AB".
    --n;
    out.insert(out.begin(), static_cast<char>('A' + n % 26));
    n /= 26;
  }
  return out;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

std::string FormatPageNumber(int number, PageNumberStyle style) {
  // Roman and Letters would return empty text for these.
  if (number < 1) return std::to_string(number);
  switch (style) {
    case PageNumberStyle::Arabic: return std::to_string(number);
    case PageNumberStyle::RomanUpper: return Roman(number);
    case PageNumberStyle::RomanLower: return Lower(Roman(number));
    case PageNumberStyle::LettersUpper: return Letters(number);
    case PageNumberStyle::LettersLower: return Lower(Letters(number));
  }
  return std::to_string(number);
}

}  // namespace layoria::doc
