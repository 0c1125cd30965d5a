#pragma once
// A memo of a function of a point for sweeps that ask for the same points
// again and again (the east coordinates of a picture's columns, row after
// row; the neighbours of a pixel, asked again as pixels of their own): each
// point keeps its value in a slot picked by its coordinates' bits, and the
// value is computed again only when another point has taken the slot since.
// The value is the function's own, bit for bit; a reference to it holds
// until a point that takes its slot is asked. The slots are made at the
// first question: a memo kept per thread costs a thread that never asks
// nothing, and a new thread does not clear its slots before it starts.

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

namespace writers {

template <int SlotBits, size_t Coordinates, class Value = double>
class RecentValues {
 public:
  using Point = std::array<double, Coordinates>;

  template <class Function>
  const Value& Get(const Point& point, Function&& function) {
    Key key;
    std::memcpy(key.data(), point.data(), sizeof key);
    uint64_t hash = 0;
    for (uint64_t bits : key) hash = (hash ^ bits) * 0x9E3779B97F4A7C15ull;
    if (!slots_) slots_ = std::make_unique<Slots>();
    Slot& slot = (*slots_)[size_t(hash >> (64 - SlotBits))];
    if (!slot.filled || slot.key != key) slot = {key, function(point), true};
    return slot.value;
  }

 private:
  using Key = std::array<uint64_t, Coordinates>;
  struct Slot {
    Key key{};
    Value value{};
    bool filled = false;
  };
  using Slots = std::array<Slot, size_t(1) << SlotBits>;
  std::unique_ptr<Slots> slots_;
};

}  // namespace writers
