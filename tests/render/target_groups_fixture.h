#pragma once
// A world in a temporary folder with a small target-group model written to
// "Models\Blocks.mdl" (and the same shapes as "Models\Bridge.mdl"), a
// targets database built through the writer, and the target-group object
// that reads it.
//
// The model's shapes, in model axes (x east, y up, z north):
//   type 1: a 20-ft cube standing on the ground; destroyed, 2 ft of rubble
//   type 2: a 10-ft cube with no destroyed shape
//   type 3: a flat 100-ft square (drawn first)

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "render/model/model_stream.h"
#include "render/targets/target_group_object.h"
#include "tests/render/model_fixtures.h"
#include "tests/render/world_fixture.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/box_mesh.h"
#include "tools/writers/output_file.h"
#include "tools/writers/targets_writer.h"

namespace kelvo_test {

inline writers::TargetGroupModelFile BlocksModel() {
  writers::TargetGroupModelFile model;
  model.materials = {PlainMaterial("Stone")};
  model.parts = {
      {1, 0, writers::BoxMesh("cube", "Stone", {-10, 0, -10}, {10, 20, 10})},
      {1, 1, writers::BoxMesh("rubble", "Stone", {-10, 0, -10}, {10, 2, 10})},
      {2, 0, writers::BoxMesh("small", "Stone", {-5, 0, -5}, {5, 10, 5})},
      {3, 0, writers::BoxMesh("apron", "Stone", {-50, 0, -50}, {50, 1, 50})},
  };
  return model;
}

inline writers::TargetRecord TargetAt(int32_t id, int32_t type, float north, float east, int32_t strength = -1,
                                      uint8_t flags = 0) {
  writers::TargetRecord target;
  target.id = id;
  target.type = type;
  target.strength = strength;
  target.flags = flags;
  target.northOffset = north;
  target.eastOffset = east;
  target.effectScale = 1.5f;
  return target;
}

// Group 7 at (1000, 2000): a cube (strength -1), a small cube 100 ft north
// (strength 50) and an apron 200 ft south (drawn first).
inline writers::TargetsDatabase OneGroupDatabase() {
  writers::TargetsDatabase database;
  database.models = {"Blocks", "Bridge.mdl"};
  database.defaultStrength = 500;
  writers::TargetGroupRecord group{"depot", 7, "Blocks", 1000, 2000, {}};
  group.targets = {TargetAt(1, 1, 0, 0), TargetAt(2, 2, 100, 0, 50),
                   TargetAt(3, 3, -200, 0, 500, writers::kTargetDrawFirst)};
  database.groups = {group};
  return database;
}

struct TargetGroupsFixture : WorldFixture {
  TargetGroupsFixture() {
    std::string error;
    const auto bytes = writers::WriteTargetGroupModel(BlocksModel());
    EXPECT_TRUE(writers::WriteFileBytes(folder.Path() / "Models" / "Blocks.mdl", bytes, error)) << error;
    EXPECT_TRUE(writers::WriteFileBytes(folder.Path() / "Models" / "Bridge.mdl", bytes, error)) << error;
  }

  // Reads the bytes after their "TDB" tag into a new target-group object;
  // `shown` gets what was reported.
  int Read(const std::vector<uint8_t>& bytes) {
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    ModelStream stream(in, bytes.size(), "Models\\KelvoRynTargets.tdb");
    EXPECT_EQ(stream.String(), "TDB");
    targets = std::make_unique<CTargetGroupObject>(&game, &executeList, &postOffice, &gameHandle, world.get(), 0);
    testing::internal::CaptureStderr();
    int result = targets->ReadTargets(stream);
    shown = testing::internal::GetCapturedStderr();
    return result;
  }
  int Read(const writers::TargetsDatabase& database) { return Read(writers::WriteTargetsDatabase(database)); }

  ~TargetGroupsFixture() override { targets.reset(); }

  TempFolder folder;
  std::unique_ptr<CTargetGroupObject> targets;
  std::string shown;
};

}  // namespace kelvo_test
