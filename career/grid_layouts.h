#pragma once
// Every career page built from a grid layout (the rooms first), for the art
// writer and the tests.

#include <vector>

#include "career/grid_layout.h"
#include "core/page_ids.h"

std::vector<const GridPageLayout*> GridPageLayouts();
// The layout of that page id, or null.
const GridPageLayout* FindGridLayout(PageId pageId);
