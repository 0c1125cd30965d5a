#pragma once
// The platform's field walk over a network message (reading a block, writing
// one, or counting a layout's bytes), which also walks a kind as its int32,
// a three-float vector as its x, y and z, and a record that lists its own
// fields (the message header) field by field.

#include <cstdint>

#include "core/net_kinds.h"
#include "core/vec3.h"
#include "platform/field_walk.h"

template <typename Walk>
class NetFieldWalk : public Walk {
 public:
  using Walk::Walk;
  using Walk::operator();

  constexpr void operator()(NetMsgKind& kind) {
    int32_t number = NetKindId(kind);
    (*this)(number);
    kind = NetKindOfId(number);
  }
  constexpr void operator()(Vec3& v) { (*this)(v.x), (*this)(v.y), (*this)(v.z); }
  template <typename Record>
    requires requires(Record& record, NetFieldWalk& walk) { record.Fields(walk); }
  constexpr void operator()(Record& record) {
    record.Fields(*this);
  }
};

using NetBlockReader = NetFieldWalk<platform::FieldWalk<true>>;
using NetBlockWriter = NetFieldWalk<platform::FieldWalk<false>>;
using NetLayoutCounter = NetFieldWalk<platform::FieldCount>;
