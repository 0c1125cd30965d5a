#pragma once
// Boxes for the stand-in shapes (targets, ships, craters, shadows): closed
// boxes and flat quads in model axes (x right, y up, z forward; feet), each
// face flat-shaded with its outward normal, wound like the aircraft's faces
// (the normal is (b - a) x (c - a)).

#include <string>

#include "tools/writers/model_writer.h"

namespace writers {

// Appends the six faces of the box from min to max.
void AddBox(MeshRecord& mesh, const Vec3& min, const Vec3& max);
// A mesh of one box, its centre the middle of the box.
MeshRecord BoxMesh(const std::string& name, const std::string& material, const Vec3& min, const Vec3& max);

}  // namespace writers
