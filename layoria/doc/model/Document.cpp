/*
 * Builds a default document and answers lookups over its lists: items by name, frames by id, text
 * threads, page boxes and ink plates. Links between items are names or ids rather than pointers,
 * so each step along a thread or an alias chain is a fresh search. A name or id that leads nowhere
 * gives a null pointer or ends the walk. Returned pointers mostly point into the document's
 * vectors, so adding or removing items there can invalidate them.
 */
#include "layoria/doc/model/Document.h"

#include <set>

namespace layoria::doc {

Document Document::NewDefault(std::string name) {
  Document doc;
  doc.name = std::move(name);
  doc.sections.push_back(Section{0, 1, PageNumberStyle::Arabic, ""});
  doc.spreads.push_back(Spread{});
  doc.layers.push_back(Layer{"Layer 1"});
  doc.swatches = BuiltInSwatches();
  doc.inks = DefaultProcessInks();
  doc.pages.push_back(Page{});
  return doc;
}

template <class T>
static const T* FindByName(const std::vector<T>& items, std::string_view name) {
  // The first match wins if a name occurs twice, and the comparison is case-sensitive.
  for (const T& item : items)
    if (item.name == name) return &item;
  return nullptr;
}

const Layer* Document::FindLayer(std::string_view n) const { return FindByName(layers, n); }
const Swatch* Document::FindSwatch(std::string_view n) const { return FindByName(swatches, n); }
const Ink* Document::FindInk(std::string_view n) const { return FindByName(inks, n); }
const Condition* Document::FindCondition(std::string_view n) const { return FindByName(conditions, n); }
const MasterPage* Document::FindMaster(std::string_view n) const { return FindByName(masters, n); }

const MasterPage* Document::MasterOf(const Page& page) const {
  return page.master.empty() ? nullptr : FindMaster(page.master);
}

const Frame* Document::FindFrame(std::uint32_t id, FramePlace* place) const {
  // Casting const away is sound here because the other overload only searches, and the result
  // becomes const again on return.
  return const_cast<Document*>(this)->FindFrame(id, place);
}

Frame* Document::FindFrame(std::uint32_t id, FramePlace* place) {
  // Masters are searched before pages, in the same order as ForEachFrame. The place is filled in
  // only when the frame is found.
  for (std::size_t m = 0; m < masters.size(); ++m)
    for (std::size_t f = 0; f < masters[m].frames.size(); ++f)
      if (masters[m].frames[f].id == id) {
        if (place) *place = FramePlace{-1, static_cast<int>(m), static_cast<int>(f)};
        return &masters[m].frames[f];
      }
  for (std::size_t p = 0; p < pages.size(); ++p)
    for (std::size_t f = 0; f < pages[p].frames.size(); ++f)
      if (pages[p].frames[f].id == id) {
        if (place) *place = FramePlace{static_cast<int>(p), -1, static_cast<int>(f)};
        return &pages[p].frames[f];
      }
  return nullptr;
}

void Document::ForEachFrame(const std::function<void(const Frame&, const FramePlace&)>& visit) const {
  for (std::size_t m = 0; m < masters.size(); ++m)
    for (std::size_t f = 0; f < masters[m].frames.size(); ++f)
      visit(masters[m].frames[f], FramePlace{-1, static_cast<int>(m), static_cast<int>(f)});
  for (std::size_t p = 0; p < pages.size(); ++p)
    for (std::size_t f = 0; f < pages[p].frames.size(); ++f)
      visit(pages[p].frames[f], FramePlace{static_cast<int>(p), -1, static_cast<int>(f)});
}

const Frame* Document::ThreadPrevious(std::uint32_t frameId) const {
  const Frame* previous = nullptr;
  ForEachFrame([&](const Frame& f, const FramePlace&) {
    // The visit cannot be stopped early, so the test on previous keeps the first frame that links
    // here. A frame without a next link never matches.
    if (!previous && f.text && f.text->threadNext == frameId) previous = &f;
  });
  return previous;
}

std::vector<const Frame*> Document::ThreadOf(std::uint32_t frameId) const {
  std::vector<const Frame*> thread;
  const Frame* first = FindFrame(frameId);
  if (!first) return thread;
  // Guards the walk back against links that form a loop. With 1 to 2 to 3 to 1, starting at 1 goes
  // back over 3 and 2, meets 1 again and stops, giving the thread 2, 3, 1.
  std::set<std::uint32_t> seen{first->id};
  while (const Frame* previous = ThreadPrevious(first->id)) {
    if (!seen.insert(previous->id).second) break;
    first = previous;
  }
  // The forward pass covers the same frames again, so it needs an empty set for its own loop
  // check.
  seen.clear();
  for (const Frame* f = first; f && seen.insert(f->id).second;) {
    thread.push_back(f);
    f = (f->text && f->text->threadNext) ? FindFrame(*f->text->threadNext) : nullptr;
  }
  return thread;
}

PageSide Document::SideOf(int pageIndex) const {
  if (!settings.facingPages) return PageSide::Single;
  // Goes by position, not by the page's printed number: index 0 is right, index 1 left.
  return pageIndex % 2 == 0 ? PageSide::Right : PageSide::Left;
}

Rect Document::TrimBox(int pageIndex) const {
  // An index outside the document throws std::out_of_range; a negative one becomes a huge unsigned
  // value and throws too.
  const Page& page = pages.at(static_cast<std::size_t>(pageIndex));
  return Rect{0, 0, page.size.width, page.size.height};
}

static Rect Grow(const Rect& trim, const EdgeInsets& e, PageSide side) {
  // Inside is the spine edge, which lies on the right of a left-hand page. With an outside inset
  // of 9 and an inside of 0, a left page 600 wide spans -9 to 600 and a right page 0 to 609.
  // Single pages are treated like right ones.
  double left = side == PageSide::Left ? e.outside : e.inside;
  double right = side == PageSide::Left ? e.inside : e.outside;
  return Rect{trim.left - left, trim.top - e.top, trim.right + right, trim.bottom + e.bottom};
}

Rect Document::BleedBox(int pageIndex) const {
  return Grow(TrimBox(pageIndex), settings.bleed, SideOf(pageIndex));
}

Rect Document::SlugBox(int pageIndex) const {
  return Grow(TrimBox(pageIndex), settings.slug, SideOf(pageIndex));
}

bool Document::IsFrameVisible(const Frame& frame) const {
  const Layer* layer = FindLayer(frame.layer);
  // A frame whose layer name is not found counts as being on a visible layer; IsFramePrintable
  // treats it likewise.
  return !frame.hidden && (!layer || layer->visible);
}

bool Document::IsFramePrintable(const Frame& frame) const {
  const Layer* layer = FindLayer(frame.layer);
  return !frame.nonprinting && (!layer || layer->printable);
}

const Ink* Document::PlateOf(const Ink& ink) const {
  const Ink* current = &ink;
  // The step limit ends alias loops, in which case the result is one of the inks in the loop. An
  // alias that names no ink stops the walk at the ink reached so far, which may be the caller's
  // own object.
  for (std::size_t steps = 0; steps <= inks.size() && !current->alias.empty(); ++steps) {
    const Ink* next = FindInk(current->alias);
    if (!next) break;
    current = next;
  }
  return current;
}

}  // namespace layoria::doc
