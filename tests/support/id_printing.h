#pragma once
// The ids as a test's messages and failed expectations print them: by their
// numbers, the way the trace and the page records write them.

#include <ostream>

#include "core/page_ids.h"

inline std::ostream& operator<<(std::ostream& out, PageId page) { return out << PageNumber(page); }
