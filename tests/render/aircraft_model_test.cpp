#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/aircraft_type_table.h"
#include "core/model_files.h"
#include "flight/flight_model_table.h"
#include "render/model/material.h"
#include "render/model/object_model.h"
#include "render/model/texture.h"
#include "tests/render/model_fixtures.h"
#include "tests/sim/plane_fixture.h"
#include "tools/writers/aircraft_shape.h"

namespace {

TEST(AircraftModel, EveryAirframeClassLoadsWithTwoVariantsTwoLevelsAKeyedCanopyAndGear) {
  for (const char* name : {"f86", "F51", "b29", "c119", "c54", "PO2", "OE1"}) {
    writers::ObjectModelFile file = writers::BuildAircraftModel(*writers::ShapeForModel(name));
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

// Every aircraft's model file the data set writes has a shape given for it,
// ships aside, so that no aircraft is drawn as another; a name with none
// gets none, which the writer reports.
TEST(AircraftModel, EveryAircraftModelFileHasAShapeAndAnUnknownNameNone) {
  const auto isShip = [](int32_t index) {
    return std::ranges::any_of(kAircraftTypes, [&](const AircraftType& type) {
      return type.Kind == kShipType && type.ModelIndex == index;
    });
  };
  int32_t shaped = 0;
  for (int32_t index = 0; index < kNumModelIndices; ++index) {
    const char* file = ModelFileName(index);
    if (!file || isShip(index)) continue;
    const std::string path = file;
    EXPECT_TRUE(writers::ShapeForModel(path.substr(path.rfind('\\') + 1))) << path;
    ++shaped;
  }
  EXPECT_GE(shaped, 30) << "the aircraft model files and the MiG-15's liveries";
  EXPECT_FALSE(writers::ShapeForModel("unknown"));
  EXPECT_FALSE(writers::ShapeForModel(""));
}

TEST(AircraftModel, EveryFaceIsWoundWithItsNormalOutward) {
  // Front faces wind so that (b - a) x (c - a) points along the vertex normal:
  // a low wing, wing engines, a high wing, twin booms and a biplane.
  for (const char* name : {"f86", "c54", "oe1", "c119", "po2"}) {
    writers::ObjectModelFile file = writers::BuildAircraftModel(*writers::ShapeForModel(name));
    for (const writers::MeshRecord& mesh : file.variants[0].lods[0].meshes) {
      for (const writers::ModelFace& f : mesh.faces) {
        const writers::ModelVertex &a = mesh.vertices[f.a], &b = mesh.vertices[f.b], &c = mesh.vertices[f.c];
        float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z, vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
        float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        EXPECT_GT(nx * a.nx + ny * a.ny + nz * a.nz, 0.0f) << name << " " << mesh.name;
      }
    }
  }
}

// Where a type's shape row draws its meshes, over both levels of the intact
// variant (x across the wings, z along the nose; the keyed parts aside), and
// the places of its wing engines: the boxes of the nacelle mesh that reach
// furthest forward (a twin-boom aircraft's booms stop at the wing).
struct DrawnSize {
  float span = 0, length = 0;
  std::vector<std::pair<float, float>> nacelles;  // from, to across the wings
};

DrawnSize MeasureDrawn(const writers::ObjectModelFile& file) {
  float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
  DrawnSize drawn;
  for (const writers::LodRecord& lod : file.variants[0].lods) {
    for (const writers::MeshRecord& mesh : lod.meshes) {
      for (const writers::ModelVertex& v : mesh.vertices) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minZ = std::min(minZ, v.z), maxZ = std::max(maxZ, v.z);
      }
    }
  }
  drawn.span = maxX - minX;
  drawn.length = maxZ - minZ;
  for (const writers::MeshRecord& mesh : file.variants[0].lods[0].meshes) {
    if (mesh.name != "nacelles") continue;
    constexpr size_t kBoxVertices = 24;  // six faces of four corners
    float front = -1e9f;
    for (const writers::ModelVertex& v : mesh.vertices) front = std::max(front, v.z);
    for (size_t box = 0; box + kBoxVertices <= mesh.vertices.size(); box += kBoxVertices) {
      float from = 1e9f, to = -1e9f, boxFront = -1e9f;
      for (size_t i = box; i < box + kBoxVertices; ++i) {
        from = std::min(from, mesh.vertices[i].x), to = std::max(to, mesh.vertices[i].x);
        boxFront = std::max(boxFront, mesh.vertices[i].z);
      }
      if (boxFront == front) drawn.nacelles.push_back({from, to});
    }
  }
  return drawn;
}

class AircraftSizeTest : public kelvo_test::PlaneFixture {
 protected:
  // The plane as its type's flight model sets it up: hit box and propellers.
  std::unique_ptr<CFlightModel> Build(AircraftTypeCode typeCode) {
    plane->nAircraftType = typeCode;
    return std::unique_ptr<CFlightModel>(MakeFlightModel(plane));
  }
  CPlaneObject* plane = MakePlane();
};

// The types no airframe class fits are drawn at their own length and span
// (to the nearest foot), as the data set names their model files; those
// smaller than their hit box are drawn inside it, since rounds through wings
// drawn beyond the box pass the aircraft by; and the wing engines are drawn
// one for each propeller the flight model turns, where it turns it.
TEST_F(AircraftSizeTest, TypesOfTheirOwnAreDrawnAtTheirSizeWithTheirEngines) {
  const struct {
    AircraftTypeCode typeCode;
    float length, span;
    bool withinHitBox;
  } cases[] = {
      {kIL10TypeCode, 38, 44, true}, {kPo2TypeCode, 27, 37, true},    {kOE1TypeCode, 26, 36, true},
      {kTu2TypeCode, 45, 62, false}, {kB26TypeCode, 50, 70, false},   {kC54TypeCode, 94, 118, false},
      {kC119TypeCode, 87, 109, false},
  };
  for (const auto& c : cases) {
    const std::string file = ModelFileName(AircraftTypeEntry(c.typeCode).ModelIndex);
    const DrawnSize drawn = MeasureDrawn(writers::BuildAircraftModel(*writers::ShapeForModel(file.substr(file.rfind('\\') + 1))));
    EXPECT_NEAR(drawn.length, c.length, 0.5f) << file;
    EXPECT_NEAR(drawn.span, c.span, 0.5f) << file;
    const std::unique_ptr<CFlightModel> model = Build(c.typeCode);
    if (c.withinHitBox) {
      EXPECT_LE(drawn.length / 2, plane->vHalfSize.x) << file;
      EXPECT_LE(drawn.span / 2, plane->vHalfSize.y) << file;
    }
    // A single propeller turns in the nose, with no nacelle on the wings.
    EXPECT_EQ(drawn.nacelles.size(), plane->NumProps > 1 ? size_t(plane->NumProps) : 0u) << file;
    for (int32_t i = 0; plane->NumProps > 1 && i < plane->NumProps; ++i) {
      const float hub = plane->vPropHub[i].y;
      EXPECT_TRUE(std::ranges::any_of(drawn.nacelles, [&](auto n) { return n.first <= hub && hub <= n.second; }))
          << file << " propeller " << i << " at " << hub << " ft";
    }
  }
}

}  // namespace
