#include <gtest/gtest.h>

#include "flight/block/constant_block.h"
#include "render/model/material.h"
#include "render/model/object_model.h"
#include "render/model/texture.h"
#include "tests/render/model_fixtures.h"
#include "tools/writers/aircraft_shape.h"

namespace {

TEST(AircraftModel, EveryAirframeClassLoadsWithTwoVariantsTwoLevelsAKeyedCanopyAndGear) {
  for (const char* name : {"f86", "F51", "b29", "c119", "unknown"}) {
    writers::ObjectModelFile file = writers::BuildAircraftModel(writers::ShapeForModel(name));
    auto model = kelvo_test::ReadModelBytes(writers::WriteObjectModel(file));
    ASSERT_NE(model, nullptr) << name;
    auto* object = static_cast<CObjectModel*>(model.get());
    ASSERT_EQ(object->variants.size(), 2u);
    EXPECT_EQ(object->variants[1].key, writers::kDamagedVariant);
    for (const CModelVariant& variant : object->variants) {
      ASSERT_EQ(variant.lods.size(), 2u) << name;
      EXPECT_EQ(variant.lods[1].switchInDistance, writers::kFarLodDistance);
      // The canopy, then the gear's doors (keys 0, 1) and legs (2 to 4).
      ASSERT_EQ(variant.lods[0].groups.size(), 6u);
      EXPECT_EQ(variant.lods[0].groups[0].key, writers::kCanopyPartKey);
      EXPECT_GT(variant.lods[0].groups[0].material->transparency, 0.0f);
      for (int32_t key = 0; key <= 4; ++key) {
        const CModelGroup& gear = variant.lods[0].groups[size_t(key) + 1];
        EXPECT_EQ(gear.key, key) << name;
        EXPECT_EQ(gear.material, object->FindMaterial("Gear")) << name;
        EXPECT_FALSE(gear.triangles.empty()) << name;
      }
      EXPECT_TRUE(variant.lods[1].groups.empty());
      EXPECT_NE(variant.lods[0].splitTree, nullptr);
      // The far level is cheaper than the near one.
      size_t nearFaces = 0, farFaces = 0;
      for (const CMesh& mesh : variant.lods[0].meshes) nearFaces += mesh.triangles.size();
      for (const CMesh& mesh : variant.lods[1].meshes) farFaces += mesh.triangles.size();
      EXPECT_LT(farFaces, nearFaces);
    }
    EXPECT_EQ(object->FindMaterial("Marking")->texture->name, writers::kMarkingTexture);
  }
  DeleteAllTextures();
}

TEST(AircraftModel, EveryFaceIsWoundWithItsNormalOutward) {
  // Front faces wind so that (b - a) x (c - a) points along the vertex normal.
  writers::ObjectModelFile file = writers::BuildAircraftModel(writers::ShapeForModel("f86"));
  for (const writers::MeshRecord& mesh : file.variants[0].lods[0].meshes) {
    for (const writers::ModelFace& f : mesh.faces) {
      const writers::ModelVertex &a = mesh.vertices[f.a], &b = mesh.vertices[f.b], &c = mesh.vertices[f.c];
      float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z, vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
      float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
      EXPECT_GT(nx * a.nx + ny * a.ny + nz * a.nz, 0.0f) << mesh.name;
    }
  }
}

// The custom-combat page's first enemy, the IL-10, keeps the default hit
// box of every type without one of its own: drawn wider or longer than the
// box, rounds through its drawn wings would pass it by.
TEST(AircraftModel, TheIL10IsDrawnWithinItsHitBox) {
  const writers::AircraftShape shape = writers::ShapeForModel("il10");
  const Vec3 hitHalfSize = ConstantBlock{}.hitHalfSize;  // x along the nose, y along the wings
  EXPECT_LE(shape.span / 2, hitHalfSize.y);
  EXPECT_LE(shape.length / 2, hitHalfSize.x);
}

}  // namespace
