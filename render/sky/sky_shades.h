#pragma once
// A shaded sky variant drawn without its texture: its shade texture holds
// one colour a row (deep overhead to pale at eye level, then the haze band),
// and the dome has a ring of vertices at each row it shows, so the colour of
// the texel under each vertex, spread between the vertices by Gouraud
// shading, draws the same gradient for a fraction of a textured fill's cost
// (the dome covers most of the sky's pixels every frame).

#include <cstdint>
#include <vector>

#include "render/model/lit_vertex.h"

class CMaterial;

// The colour (opaque, 0xAARRGGBB) of the material's texture under each
// vertex's texture coordinates, blended from the four nearest texels as the
// bilinear fill draws it there; empty when the material is untextured or
// its bitmap cannot be read as an 8-bit bitmap.
std::vector<uint32_t> ShadeColoursAtVertices(const CMaterial& material, const std::vector<D3DLVERTEX>& vertices);
