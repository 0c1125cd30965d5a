#pragma once
// The scrap book's pages: two covers (91 US Air Force, 92 Soviet, one art)
// and the ring of ten picture pages 94 to 103, each with an "exit" and a
// "next" corner whose targets the ring table gives. The page definitions,
// the handlers and the art writer read it.

#include <cstdint>
#include <span>

#include "career/grid_layout.h"

inline constexpr int32_t kScrapBookCovers[2] = {91, 92};
inline constexpr int32_t kFirstBookPage = 94;
inline constexpr int32_t kBookPages = 10;
inline constexpr int32_t kRetiredMenuPage = 84;

// Where each page's two buttons lead, and the page's previous and next ids
// at build (replaced before they are used).
struct ScrapBookRing {
  int32_t PageId, Exit, Next;
  int32_t PrevAtBuild, NextAtBuild;
};
std::span<const ScrapBookRing> ScrapBookRingTable();
const ScrapBookRing* FindScrapBookRing(int32_t pageId);

// The layout of a cover or a book page; null for another id.
const GridPageLayout* ScrapBookLayout(int32_t pageId);
// What the picture of book page n (0..9) shows.
const char* ScrapBookCaption(int32_t n);
