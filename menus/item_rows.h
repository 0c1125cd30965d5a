#pragma once
// One row of values per page item (an item's frame rectangles' left edges,
// its frames' surfaces, its positions' x), indexed as an array of rows:
// rows[item][n]. A row is made, zeroed, when it is first reached for
// writing, so a page record holds rows only for the items its page has
// instead of room for every item it could have. Reading a row that was
// never made reads zeros.

#include <array>
#include <cstdint>
#include <memory>

template <int kItems, int kWidth>
class ItemRows {
 public:
  // The item's row, made on first use; the item must be in 0..kItems-1, as
  // for the array this replaces.
  int32_t* operator[](int32_t item) {
    std::unique_ptr<int32_t[]>& row = rows_[size_t(item)];
    if (!row) row = std::make_unique<int32_t[]>(kWidth);
    return row.get();
  }
  const int32_t* operator[](int32_t item) const {
    const std::unique_ptr<int32_t[]>& row = rows_[size_t(item)];
    return row ? row.get() : kZeros.data();
  }

 private:
  static constexpr std::array<int32_t, kWidth> kZeros{};
  std::array<std::unique_ptr<int32_t[]>, kItems> rows_;
};
