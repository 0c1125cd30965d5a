/*
 * Target databases are built in memory, sometimes damaged on purpose, and read into a target-group
 * object; the tests then check the groups, boxes and ids, or the message reported. Changed edits
 * the records before they are written, for faults a well-formed file can hold, while Patched
 * overwrites bytes afterwards, for counts that contradict the file. The model files must be in the
 * temporary folder before Read, because reading a database also loads the models it names. The
 * world's target list shows whether visuals are added and removed along with their groups.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "render/targets/target_group_instance.h"
#include "render/targets/target_group_model.h"
#include "tests/render/target_groups_fixture.h"
#include "tools/writers/stand_in_targets.h"

namespace {

using kelvo_test::OneGroupDatabase;
using writers::TargetsDatabase;

struct TargetsDatabaseTest : kelvo_test::TargetGroupsFixture {
  // Walks the world's linked list, since the visuals hang there and can be counted even after the
  // target-group object is gone.
  int TargetVisuals() const {
    int count = 0;
    for (auto* node = world->TargetList.pHead; node; node = node->pNext) ++count;
    return count;
  }
};

// Each call starts from a new default database, so one case's change cannot reach the next.
TargetsDatabase Changed(const std::function<void(TargetsDatabase&)>& change) {
  TargetsDatabase database = OneGroupDatabase();
  change(database);
  return database;
}

// The database bytes with the int32 at `offset` replaced.
std::vector<uint8_t> Patched(std::vector<uint8_t> bytes, size_t offset, int32_t value) {
  // The vector is taken by value, so the caller's good bytes stay whole for the next case. The
  // offset must leave four bytes before the end; nothing here checks it.
  platform::StoreLE32(&bytes[offset], uint32_t(value));
  return bytes;
}

// Byte offsets in the bytes of OneGroupDatabase.
constexpr size_t kModelCountAt = 4;                                      // after "TDB"
// Strings are stored with a closing zero, so "Blocks" takes 7 bytes and "Bridge.mdl" 11: 4 + 4 + 7
// + 11 = 26. Renaming a model in OneGroupDatabase shifts this and the offsets built on it.
constexpr size_t kGroupCountAt = kModelCountAt + 4 + 7 + 11;             // after "Blocks" and "Bridge.mdl"
// 8 bytes cover the group count and one more 4-byte value, followed by "depot" (6), the number
// (4), "Blocks" (7) and two floats (8): 26 + 33 = 59.
constexpr size_t kTargetCountAt = kGroupCountAt + 8 + 6 + 4 + 7 + 8;     // after "depot", 7, "Blocks", x, y
constexpr size_t kFirstTargetAt = kTargetCountAt + 4;

TEST_F(TargetsDatabaseTest, BuildsGroupsWithTheirTargetsBoxesAndIds) {
  ASSERT_EQ(Read(OneGroupDatabase()), 1) << shown;
  EXPECT_EQ(shown, "");
  // Stops the test on a wrong count, since the next line takes the first group by index.
  ASSERT_EQ(targets->Groups.size(), 1u);
  const CTargetGroup& group = *targets->Groups[0];
  EXPECT_EQ(group.groupNumber, 7);
  // Models are numbered from 200 in the order the database lists them, so "Blocks" is 200 and
  // "Bridge.mdl" 201.
  EXPECT_EQ(group.modelIndex, 200);
  ASSERT_NE(group.pVisual, nullptr);
  EXPECT_EQ(group.pVisual->position[0], 1000.0f);
  EXPECT_EQ(group.pVisual->position[1], 2000.0f);
  EXPECT_EQ(group.pVisual->position[2], 0.0f) << "sea level without a terrain map";
  ASSERT_EQ(group.targets.size(), 3u);

  const CTarget& cube = group.targets[0];
  EXPECT_EQ(cube.globalId, 7001);
  EXPECT_EQ(cube.strength, 500) << "-1 takes the default strength";
  EXPECT_EQ(group.targets[1].strength, 50);
  EXPECT_EQ(group.targets[1].globalId, 7002);
  // The 20-ft cube in simulation axes, standing on the ground (z up to 0).
  EXPECT_EQ(cube.boxMin.x, 990.0f);
  EXPECT_EQ(cube.boxMin.y, 1990.0f);
  // Height is negative upwards in simulation axes, so the top of the 20-ft cube is the minimum,
  // -20, and the ground is the maximum, 0.
  EXPECT_EQ(cube.boxMin.z, -20.0f);
  EXPECT_EQ(cube.boxMax.x, 1010.0f);
  EXPECT_EQ(cube.boxMax.z, 0.0f);
  EXPECT_EQ(cube.centre.z, -10.0f);
  EXPECT_EQ(group.targets[1].worldPosition.x, 1100.0f);
  EXPECT_EQ(group.targets[2].flags, 2);
  // Every target's box and 500 ft more: the apron reaches 250 ft south.
  EXPECT_EQ(group.boxMin.x, 1000.0f - 250 - 500);
  // The northern edge comes from the small cube: its centre is 100 ft north and its half width 5.
  EXPECT_EQ(group.boxMax.x, 1100.0f + 5 + 500);
  EXPECT_EQ(group.boxMin.z, -20.0f - 500);
  EXPECT_EQ(group.boxMax.z, 0.0f + 500);
  // A group has one visual that holds all its targets, so three targets still count as one.
  EXPECT_EQ(TargetVisuals(), 1);
}

TEST_F(TargetsDatabaseTest, LoadsModelsWithoutTheirExtensionAndMatchesNamesExactly) {
  // "Bridge.mdl" loads as Models\Bridge (the loader adds ".mdl") under 201.
  TargetsDatabase byFullName = Changed([](TargetsDatabase& d) { d.groups[0].model = "Bridge.mdl"; });
  ASSERT_EQ(Read(byFullName), 1) << shown;
  EXPECT_EQ(targets->Groups[0]->modelIndex, 201);

  // The name in a group must equal the listed name letter for letter. "Bridge" lacks the listed
  // extension, "blocks" differs in case, and "Blocks.mdl" adds an extension the list does not
  // have, although all three could be taken for existing files.
  for (const char* name : {"Bridge", "blocks", "Blocks.mdl"}) {
    TargetsDatabase unmatched = Changed([&](TargetsDatabase& d) { d.groups[0].model = name; });
    EXPECT_EQ(Read(unmatched), 0) << name;
    EXPECT_NE(shown.find("Could not find the mesh needed for Target Group #7"), std::string::npos) << shown;
  }
}

TEST_F(TargetsDatabaseTest, ABadFileFailsWithItsMessage) {
  const std::vector<uint8_t> good = writers::WriteTargetsDatabase(OneGroupDatabase());
  // The largest int32 as a count makes sure that the limit comes from the bytes left in the file
  // and not just from the sign.
  const int32_t huge = std::numeric_limits<int32_t>::max();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    // Only a part of the reported text has to match, so a case may leave out the number or the
    // rest of the sentence.
    const char* message;
  };
  // Counts are checked against the remaining bytes before any record is read. That is why a file
  // cut inside its last target complains about the count of 3, while a cut two bytes before the
  // target count, inside the second coordinate, is only noticed when reading runs out.
  const std::vector<Case> cases = {
      {"negative model count", Patched(good, kModelCountAt, -1), "bad target model count (-1)"},
      {"model count past the file", Patched(good, kModelCountAt, huge), "bad target model count"},
      {"negative group count", Patched(good, kGroupCountAt, -5), "bad target group count (-5)"},
      {"group count past the file", Patched(good, kGroupCountAt, 1000), "bad target group count (1000)"},
      {"negative target count", Patched(good, kTargetCountAt, -1), "bad target count (-1)"},
      {"target count past the file", Patched(good, kTargetCountAt, 4), "bad target count (4)"},
      {"cut inside a target", std::vector<uint8_t>(good.begin(), good.end() - 10), "bad target count (3)"},
      {"cut inside a group's position", std::vector<uint8_t>(good.begin(), good.begin() + kTargetCountAt - 2),
       "ends early"},
      {"missing model file",
       writers::WriteTargetsDatabase(Changed([](TargetsDatabase& d) { d.models[1] = "Nothing"; })),
       "Could not find model file Models\\Nothing.mdl"},
      {"model name leaving the data folders",
       writers::WriteTargetsDatabase(Changed([](TargetsDatabase& d) { d.models[1] = "/etc/passwd"; })),
       "Could not find model file Models\\/etc/passwd.mdl"},
      {"group position not a number",
       writers::WriteTargetsDatabase(Changed([&](TargetsDatabase& d) { d.groups[0].east = nan; })),
       "Target Group #7 has a position that is not a number."},
      {"target offset not a number",
       writers::WriteTargetsDatabase(Changed([&](TargetsDatabase& d) { d.groups[0].targets[1].northOffset = nan; })),
       "Target 2 of Target Group #7 has a value that is not a number."},
  };
  for (const Case& c : cases) {
    // Read makes a new object for each case, so a failed load leaves nothing behind for the next
    // one.
    EXPECT_EQ(Read(c.bytes), 0) << c.what;
    EXPECT_NE(shown.find(c.message), std::string::npos) << c.what << ": " << shown;
  }
}

TEST_F(TargetsDatabaseTest, AModelOfAnotherTypeGivesNoVisualForTheGroup) {
  std::string error;
  // Replaces the target-group model that the fixture wrote under this name. The file is still a
  // valid model and loads, so the failure comes later, when the group asks for its visual.
  ASSERT_TRUE(writers::WriteFileBytes(folder.Path() / "Models" / "Bridge.mdl",
                                      writers::WriteObjectModel(kelvo_test::OneSquareModel()), error));
  EXPECT_EQ(Read(Changed([](TargetsDatabase& d) { d.groups[0].model = "Bridge.mdl"; })), 0);
  EXPECT_NE(shown.find("Could not obtain a visual instance for target group #7"), std::string::npos) << shown;
  EXPECT_EQ(TargetVisuals(), 0) << "the wrong kind of visual is not left in the list";
}

TEST_F(TargetsDatabaseTest, DeletingTheObjectRemovesEveryGroupsVisual) {
  TargetsDatabase two = Changed([](TargetsDatabase& d) {
    d.groups.push_back(d.groups[0]);
    // The copy gets its own number so that the global ids differ: 7001 to 7003 and 8001 to 8003.
    d.groups[1].number = 8;
  });
  ASSERT_EQ(Read(two), 1) << shown;
  EXPECT_EQ(TargetVisuals(), 2);
  // Destroys the object while the world is still alive, so the list can be looked at afterwards.
  targets.reset();
  EXPECT_EQ(TargetVisuals(), 0);
}

TEST(TargetGroupModel, ReadsPartsWithTheirBoxesAndRejectsBadCounts) {
  std::unique_ptr<CModel> model = kelvo_test::ReadModelBytes(writers::WriteTargetGroupModel(kelvo_test::BlocksModel()));
  auto* groups = dynamic_cast<CTargetGroupModel*>(model.get());
  ASSERT_NE(groups, nullptr);
  ASSERT_EQ(groups->parts.size(), 4u);
  Vec3f min{}, max{};
  // The argument is a target type, not an index into parts. The box is in model axes, where y
  // points up, so the 10-ft cube runs from y = 0 to 10; the database test above sees heights
  // negated.
  ASSERT_TRUE(groups->GetPartBox(2, min, max));
  EXPECT_EQ(min, (Vec3f{-5, 0, -5}));
  EXPECT_EQ(max, (Vec3f{5, 10, 5}));
  EXPECT_FALSE(groups->GetPartBox(9, min, max));
  // Type 2 has no part for state 1. The lookup gives null and does not fall back to the intact
  // shape.
  EXPECT_EQ(groups->FindMesh(2, 1), nullptr);
  // Compares addresses: the lookup returns the model's own mesh, not a copy, so the pointer is
  // good only as long as the model.
  EXPECT_EQ(groups->FindMesh(1, 1), &groups->parts[1].mesh);

  std::vector<uint8_t> bytes = writers::WriteTargetGroupModel(kelvo_test::BlocksModel());
  // The parts are the last thing in the file, so the count is found from the end: the parts are
  // written once more on their own, and their size plus 4 for the count is taken from the total.
  // The materials before them can change without breaking this.
  const size_t partCountAt = bytes.size() - [&] {
    platform::ByteWriter body;
    for (const writers::TargetPartRecord& part : kelvo_test::BlocksModel().parts) {
      body.I32(part.type);
      body.I32(part.state);
      writers::WriteMesh(body, part.mesh);
    }
    return body.Size() + 4;
  }();
  // A null message means the bytes must load. Parts vary in size, so a count of 5 passes the first
  // check and fails only when the fifth part is read; 100000 is refused at once.
  kelvo_test::ExpectReaderCases({
      {"four parts", bytes, nullptr},
      {"part count past the file", Patched(bytes, partCountAt, 100000), "bad target part count (100000)"},
      {"one part more than the file holds", Patched(bytes, partCountAt, 5), "ends early"},
      {"negative part count", Patched(bytes, partCountAt, -2), "bad target part count (-2)"},
  });
}

}  // namespace

namespace {

TEST_F(TargetsDatabaseTest, TheStandInDatabaseLoadsEveryGroup) {
  std::string error;
  // Must come before Read, which loads the models from this folder. The database itself is taken
  // from memory below, not from the written file.
  ASSERT_TRUE(writers::WriteStandInTargets(folder.Path(), error)) << error;
  const writers::TargetsDatabase database = writers::StandInTargetsDatabase();
  ASSERT_EQ(Read(writers::WriteTargetsDatabase(database)), 1) << shown;
  EXPECT_EQ(shown, "");
  ASSERT_EQ(targets->Groups.size(), database.groups.size());
  for (size_t g = 0; g < database.groups.size(); ++g) {
    const CTargetGroup& group = *targets->Groups[g];
    EXPECT_EQ(group.targets.size(), database.groups[g].targets.size());
    for (const CTarget& target : group.targets) {
      // With z pointing down, the top must be strictly less than the bottom. A target whose type
      // has no shape, or whose box was never filled, would have equal values and fail here.
      EXPECT_LT(target.boxMin.z, target.boxMax.z) << "group " << group.groupNumber << " target " << target.id;
    }
  }
}

}  // namespace
