#pragma once
// Model files for the scene tests, built through the model writer: a box of
// one plain colour with a flat normal per face, so each face is lit by the
// sun by its own angle.

#include <string>

#include "tools/writers/model_writer.h"

namespace kelvo_test {

// A box of `width` (x, right), `height` (y, up) and `length` (z, forward)
// feet around the model origin, one variant of key 0, one level of detail.
writers::ObjectModelFile BoxModel(writers::Rgb colour, float width, float height, float length);

}  // namespace kelvo_test
