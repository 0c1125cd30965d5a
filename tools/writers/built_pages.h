#pragma once
// The 87 page records as the menu process builds them, for the writers and
// tools that look at pages without running the game.

#include <memory>

#include "core/game.h"

class CMenuPage;

namespace writers {

class BuiltPages {
 public:
  BuiltPages();
  ~BuiltPages();
  BuiltPages(const BuiltPages&) = delete;
  BuiltPages& operator=(const BuiltPages&) = delete;

  const CMenuPage* First() const;

 private:
  std::unique_ptr<CGame> game_;
};

}  // namespace writers
