#pragma once
// Every career page built from a layout table, for the art writer and the
// tests.

#include <span>

#include "career/pages/career_layout.h"

std::span<const CareerPageLayout* const> CareerPageLayouts();
// The layout of that page id, or null.
const CareerPageLayout* FindCareerLayout(int32_t pageId);
