/*
 * Defines the shared context pointer, which starts out as null.
 */
#include "render/framework/render_context.h"

RenderContext* pRenderContext = nullptr;
