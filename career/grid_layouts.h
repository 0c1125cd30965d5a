#pragma once
// Every career page built from a grid layout, for the art writer and the
// tests.

#include <vector>

#include "career/grid_layout.h"

std::vector<const GridPageLayout*> GridPageLayouts();
