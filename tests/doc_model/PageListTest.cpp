// Page names from sections, and page ranges written with them.
#include <gtest/gtest.h>

#include "layoria/doc/PageList.h"

namespace doc_model_test {

using namespace layoria::doc;

namespace {

// Starts from a default document and replaces its pages and sections. A Section is given as the
// index of its first page, counted from 0, its start number, the number style and a prefix.
Document WithSections(int pageCount, std::vector<Section> sections) {
  Document doc = Document::NewDefault();
  doc.pages.assign(static_cast<std::size_t>(pageCount), Page{});
  doc.sections = std::move(sections);
  return doc;
}

std::vector<std::string> Names(const PageList& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list.Name(i));
  return out;
}

// Front matter i-iv, then chapter pages A-1 ... A-6, then an appendix that
// goes on counting in letters from its own start.
Document Book() {
  // The sections begin at indices 0, 4 and 10. The last starts at number 3, which is C in letters,
  // so the twelve pages end with C and D.
  return WithSections(12, {Section{0, 1, PageNumberStyle::RomanLower, ""}, Section{4, 1, PageNumberStyle::Arabic, "A-"},
                           Section{10, 3, PageNumberStyle::LettersUpper, ""}});
}

TEST(PageNames, ComeFromTheSections) {
  struct Case {
    const char* name;
    Document doc;
    std::vector<std::string> names;
  };
  // A section without a start number carries on counting but brings its own style and prefix:
  // after pages 1 and 2 the next number is 3, written "piii". Letters go on after z with aa and
  // ab.
  const Case cases[] = {
      {"one arabic section", WithSections(3, {Section{0, 1, PageNumberStyle::Arabic, ""}}), {"1", "2", "3"}},
      {"start number", WithSections(3, {Section{0, 5, PageNumberStyle::Arabic, ""}}), {"5", "6", "7"}},
      {"roman upper", WithSections(4, {Section{0, 8, PageNumberStyle::RomanUpper, ""}}), {"VIII", "IX", "X", "XI"}},
      {"letters run on", WithSections(3, {Section{0, 26, PageNumberStyle::LettersLower, ""}}), {"z", "aa", "ab"}},
      {"section continues numbering",
       WithSections(4, {Section{0, 1, PageNumberStyle::Arabic, ""}, Section{2, std::nullopt, PageNumberStyle::RomanLower, "p"}}),
       {"1", "2", "piii", "piv"}},
      {"sections", Book(), {"i", "ii", "iii", "iv", "A-1", "A-2", "A-3", "A-4", "A-5", "A-6", "C", "D"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Names(PageList(c.doc)), c.names) << c.name;
}

TEST(PageNames, FormatPageNumber) {
  struct Case {
    int number;
    PageNumberStyle style;
    const char* text;
  };
  // Letters count like spreadsheet columns: 26 single letters and 676 pairs make 702, so 702 is ZZ
  // and 703 is AAA. Zero and negative numbers have no roman or letter form and are written in
  // digits.
  const Case cases[] = {
      {1, PageNumberStyle::RomanUpper, "I"},     {4, PageNumberStyle::RomanUpper, "IV"},
      {1994, PageNumberStyle::RomanUpper, "MCMXCIV"}, {3999, PageNumberStyle::RomanLower, "mmmcmxcix"},
      {1, PageNumberStyle::LettersUpper, "A"},   {27, PageNumberStyle::LettersUpper, "AA"},
      {702, PageNumberStyle::LettersUpper, "ZZ"}, {703, PageNumberStyle::LettersUpper, "AAA"},
      {0, PageNumberStyle::RomanUpper, "0"},     {-2, PageNumberStyle::LettersLower, "-2"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatPageNumber(c.number, c.style), c.text) << c.number;
}

TEST(PageNames, IndexOfAName) {
  PageList list(Book());
  EXPECT_EQ(list.IndexOf("iii"), 2);
  EXPECT_EQ(list.IndexOf("III"), 2);  // without case when nothing matches exactly
  EXPECT_EQ(list.IndexOf("A-3"), 6);
  // A plus sign means a position counted from 1, whatever the page is called, so +12 is index 11.
  EXPECT_EQ(list.IndexOf("+1"), 0);
  EXPECT_EQ(list.IndexOf("+12"), 11);
  EXPECT_EQ(list.IndexOf(" D "), 11);
  // "3" fails because no page of this book has that name, although there is a third page;
  // positions need the plus. The long number does not fit an int and has to be refused, not
  // wrapped round to some valid page.
  for (const char* none : {"", "3", "+0", "+13", "+", "E", "+99999999999999"}) EXPECT_EQ(list.IndexOf(none), -1) << none;
  EXPECT_EQ(list.SectionOf(0), 0);
  EXPECT_EQ(list.SectionOf(9), 1);
  EXPECT_EQ(list.SectionOf(11), 2);
}

TEST(PageRanges, ParseIntoSortedIndices) {
  struct Case {
    const char* text;
    std::vector<int> pages;
  };
  Document twelve = WithSections(12, {Section{0, 1, PageNumberStyle::Arabic, ""}});
  // A range may be open at either end, may run backwards and may overlap another; the result is
  // sorted and holds each page once. The en dash string is split in two because the digits of 12
  // would otherwise be read as part of the hex escape before them.
  const Case arabic[] = {
      {"1-3, 5", {0, 1, 2, 4}},
      {"5", {4}},
      {" 7 ,2", {1, 6}},
      {"+2-+4", {1, 2, 3}},
      {"3-", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {"-3", {0, 1, 2}},
      {"4-2", {1, 2, 3}},
      {"1-3,2-4", {0, 1, 2, 3}},
      {"10\xE2\x80\x93" "12", {9, 10, 11}},  // en dash
      {"+12", {11}},
  };
  PageList list(twelve);
  for (const Case& c : arabic) {
    PageRangeResult r = list.Parse(c.text);
    EXPECT_TRUE(r.ok()) << c.text << ": " << r.error;
    EXPECT_EQ(r.pages, c.pages) << c.text;
  }
  // A dash may belong to a name, so splitting at the first one is not enough. "A-1-A-3" has to be
  // split at its second dash, giving indices 4 to 6. "A-6" is a page in its own right and not a
  // range, and "A-5-" runs from index 8 to the end.
  const Case named[] = {
      {"iv-A-2", {3, 4, 5}},
      {"ii-iv", {1, 2, 3}},
      {"A-5-", {8, 9, 10, 11}},
      {"A-1-A-3, C", {4, 5, 6, 10}},
      {"+1-+2, D", {0, 1, 11}},
      {"A-6", {9}},
  };
  PageList book(Book());
  for (const Case& c : named) {
    PageRangeResult r = book.Parse(c.text);
    EXPECT_TRUE(r.ok()) << c.text << ": " << r.error;
    EXPECT_EQ(r.pages, c.pages) << c.text;
  }
}

TEST(PageRanges, TextThatNamesNoPageIsAnError) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The message quotes the part that failed, not the whole text. "10-20" is refused although it
  // starts within the twelve pages; it is not cut down to 10-12. A dash alone does not mean all
  // pages, even though either end may be left out.
  const Case cases[] = {
      {"", "the page range is empty"},
      {"   ", "the page range is empty"},
      {"13", "\"13\" names no page"},
      {"0", "\"0\" names no page"},
      {"x", "\"x\" names no page"},
      {"1-3, 99", "\"99\" names no page"},
      {"10-20", "\"10-20\" names no range of pages"},
      {"+0-+3", "\"+0-+3\" names no range of pages"},
      {"-", "\"-\" names no range of pages"},
      {"1,,2", "the page range has an empty part"},
      {"1,", "the page range has an empty part"},
      {"iv-vi", "\"iv-vi\" names no range of pages"},  // roman names are not in an arabic section
  };
  PageList list(WithSections(12, {Section{0, 1, PageNumberStyle::Arabic, ""}}));
  for (const Case& c : cases) {
    PageRangeResult r = list.Parse(c.text);
    EXPECT_FALSE(r.ok()) << c.text;
    EXPECT_EQ(r.error, c.error) << c.text;
    // One bad part voids the whole text: "1-3, 99" must not hand back the three good pages beside
    // its error.
    EXPECT_TRUE(r.pages.empty()) << c.text;
  }
}

TEST(PageRanges, TextOfPages) {
  PageList twelve(WithSections(12, {Section{0, 1, PageNumberStyle::Arabic, ""}}));
  EXPECT_EQ(twelve.AllPagesText(), "1-12");
  // The input may be unsorted and hold repeats. Indices 0, 1 and 2 join into "1-3", and 4 and 9
  // stand alone as "5" and "10".
  EXPECT_EQ(twelve.TextOf({4, 0, 1, 2, 2, 9}), "1-3, 5, 10");
  EXPECT_EQ(twelve.TextOf({}), "");

  PageList book(Book());
  EXPECT_EQ(book.AllPagesText(), "i-D");
  // The run 10, 11 is joined although it is just two pages long, and a gap in the indices starts a
  // new part.
  EXPECT_EQ(book.TextOf({0, 1, 2, 10, 11}), "i-iii, C-D");
  EXPECT_EQ(book.TextOf({4}), "+5");  // a name with a dash is written by position

  PageList roman(WithSections(4, {Section{0, 1, PageNumberStyle::RomanLower, ""}}));
  EXPECT_EQ(roman.AllPagesText(), "i-iv");
  // The argument replaces the dash between the two ends, here with an en dash for display.
  EXPECT_EQ(roman.AllPagesText("\xE2\x80\x93"), "i\xE2\x80\x93iv");

  // Numbering that restarts: the second "1" is written by position.
  PageList restart(WithSections(4, {Section{0, 1, PageNumberStyle::Arabic, ""}, Section{2, 1, PageNumberStyle::Arabic, ""}}));
  // The four pages are named 1, 2, 1, 2. For the whole document both ends go by position as soon
  // as one of them needs it, although "1" alone would find the first page. TextOf decides for each
  // end separately, hence the mixed "2-+4".
  EXPECT_EQ(restart.AllPagesText(), "+1-+4");
  EXPECT_EQ(restart.TextOf({1, 2, 3}), "2-+4");
  // With a single page there is no range to write, so its name stands alone.
  EXPECT_EQ(PageList(WithSections(1, {Section{0, 7, PageNumberStyle::Arabic, ""}})).AllPagesText(), "7");

  // Whatever TextOf writes reads back as the same pages.
  for (const PageList* list : {&twelve, &book, &restart})
    for (const std::vector<int>& pages : std::vector<std::vector<int>>{{0}, {1, 2, 3}, {0, 3}, {list->Count() - 1}}) {
      // This is the rule that the positions with a plus sign exist to keep. For the restarting
      // list, pages 0 and 3 have to be written "1, +4", since a plain "2" would read back as index
      // 1.
      PageRangeResult r = list->Parse(list->TextOf(pages));
      EXPECT_EQ(r.pages, pages) << list->TextOf(pages) << " " << r.error;
    }
}

}  // namespace

}  // namespace doc_model_test
