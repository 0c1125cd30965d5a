/*
 * Defines the shared context pointer, which is null until assigned.
 */
#include "render/render_context.h"

RenderContext* pRenderContext = nullptr;
