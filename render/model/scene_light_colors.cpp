/*
 * Holds the shared scene light colours, black until first set.
 */
#include "render/model/scene_light_colors.h"

int32_t SceneLightColors[6] = {0, 0, 0, 0, 0, 0};
