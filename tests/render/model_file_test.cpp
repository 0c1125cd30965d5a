/*
 * Checks the model file reader from both sides: malformed files must fail with a fitting message,
 * and good files must keep their fields. Most cases are built by writing a one-square model with a
 * single change, while damaged counts are written byte by byte because the normal writer keeps
 * counts and contents in step. Further tests cut a good file at each possible length, check how
 * faces are reordered into strips and fans, and load models by name from a folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "render/model/material.h"
#include "render/model/model_loader.h"
#include "render/model/object_model.h"
#include "tests/render/model_fixtures.h"
#include "tests/support/temp_folder.h"

namespace {

using kelvo_test::OneSquareModel;
using kelvo_test::ReadModelBytes;
using writers::ObjectModelFile;

// Writes just the tag, type and material count, with no material records behind them, so the count
// can promise more than the file holds.
std::vector<uint8_t> Header(int32_t type, int32_t materialCount) {
  platform::ByteWriter out;
  out.CString("MDL");
  out.I32(type);
  out.I32(materialCount);
  return out.bytes;
}

// The header is valid and carries one material, so the reader gets through it and any failure
// comes from the body.
std::vector<uint8_t> WithBody(const std::function<void(platform::ByteWriter&)>& body) {
  platform::ByteWriter out;
  writers::WriteModelHeader(out, 1, {kelvo_test::PlainMaterial("Skin")});
  body(out);
  return out.bytes;
}

ObjectModelFile Changed(const std::function<void(ObjectModelFile&)>& change) {
  ObjectModelFile model = OneSquareModel();
  change(model);
  return model;
}

// Builds the tree from its deepest node upwards, hanging each finished node in front of the next.
// The last node made is the root, and a depth of 0 gives an empty tree.
std::shared_ptr<const writers::SplitPlaneRecord> Chain(int depth) {
  std::shared_ptr<const writers::SplitPlaneRecord> node;
  for (int i = 0; i < depth; ++i) {
    auto next = std::make_shared<writers::SplitPlaneRecord>();
    next->name = "plane";
    next->a = {0, 0, 0};
    next->b = {1, 0, 0};
    next->c = {0, 1, 0};
    next->front = node;
    node = next;
  }
  return node;
}

TEST(ModelFile, RejectsMalformedFilesWithTheLoadersMessage) {
  // A null message means that the file must load. Counts are compared with what the rest of the
  // file can hold, so huge ones are refused up front. Tag and material names are matched by exact
  // case, and a face index equal to the vertex count is already out of range.
  const std::vector<kelvo_test::ReaderCase> cases = {
      {"one square", writers::WriteObjectModel(OneSquareModel()), nullptr},
      {"empty file", {}, "is an invalid model file"},
      {"lower-case tag", [] { auto b = Header(1, 0); b[0] = 'm'; b[1] = 'd'; b[2] = 'l'; return b; }(),
       "is an invalid model file"},
      {"type 0", Header(0, 0), "Unknown Model Type Read in from Models\\Test.mdl."},
      {"type 3", Header(3, 0), "Unknown Model Type"},
      {"type 17", Header(17, 0), "Unknown Model Type"},
      {"negative material count", Header(1, -1), "bad material count (-1)"},
      {"material count past the end", Header(1, 100000), "bad material count (100000)"},
      {"no body", Header(1, 0), "ends early"},
      {"negative variant count", WithBody([](auto& out) { out.I32(-5); }), "bad variant count (-5)"},
      {"variant count past the end", WithBody([](auto& out) { out.I32(0x7FFFFFFF); }), "bad variant count"},
      {"level count past the end", WithBody([](auto& out) { out.I32(1); out.CString("v"); out.I32(0); out.I32(900000); }),
       "bad level of detail count"},
      {"mesh count past the end",
       WithBody([](auto& out) {
         // One variant with one level, whose mesh count of 2 to the power of 30 is followed by
         // only 64 bytes.
         out.I32(1); out.CString("v"); out.I32(0); out.I32(1);
         out.CString("lod"); out.I32(0); out.I32(0); out.F32(0); out.F32(1); out.I32(1 << 30);
         out.Zeros(64);
       }),
       "bad mesh count"},
      {"vertex count past the end",
       writers::WriteObjectModel(Changed([](auto& m) { m.variants[0].lods[0].meshes[0].vertices.resize(1); })),
       "face index 1 beyond its 1 vertices"},
      {"mesh without vertices",
       writers::WriteObjectModel(Changed([](auto& m) {
         // The faces go too, so that the missing vertices are the only fault; faces left behind
         // would also point past the empty vertex list.
         m.variants[0].lods[0].meshes[0].vertices.clear();
         m.variants[0].lods[0].meshes[0].faces.clear();
       })),
       "No Vertices for this object!"},
      {"mesh without faces", writers::WriteObjectModel(Changed([](auto& m) { m.variants[0].lods[0].meshes[0].faces.clear(); })),
       "No Faces for this object!"},
      {"face index past the vertices",
       writers::WriteObjectModel(Changed([](auto& m) { m.variants[0].lods[0].meshes[0].faces[1] = {0, 2, 4}; })),
       "face index 4 beyond its 4 vertices"},
      {"group face index past the vertices",
       writers::WriteObjectModel(Changed([](auto& m) {
         // Groups have their own faces, and these are checked against the group's own 4 vertices.
         auto group = kelvo_test::SquareGroup(3, "Skin", 0, 0, 1);
         group.faces[0] = {7, 0, 1};
         m.variants[0].lods[0].groups = {group};
       })),
       "face index 7 beyond its 4 vertices"},
      {"unknown material", writers::WriteObjectModel(Changed([](auto& m) { m.variants[0].lods[0].meshes[0].material = "skin"; })),
       "Could not find material needed to render this model!"},
      {"no materials at all", writers::WriteObjectModel(Changed([](auto& m) { m.materials.clear(); })),
       "Could not find material needed to render this model!"},
      {"split-plane tree at the depth limit",
       writers::WriteObjectModel(Changed([](auto& m) { m.variants[0].lods[0].splitTree = Chain(kMaxSplitPlaneDepth); })), nullptr},
      {"split-plane tree too deep",
       writers::WriteObjectModel(Changed([](auto& m) { m.variants[0].lods[0].splitTree = Chain(kMaxSplitPlaneDepth + 1); })),
       "split-plane tree deeper than 64"},
      {"group without faces loads",
       writers::WriteObjectModel(Changed([](auto& m) {
         // Unlike a mesh, a group may have no faces.
         auto group = kelvo_test::SquareGroup(3, "Skin", 0, 0, 1);
         group.faces.clear();
         m.variants[0].lods[0].groups = {group};
       })),
       nullptr},
      {"variant without levels loads", writers::WriteObjectModel(Changed([](auto& m) { m.variants[0].lods.clear(); })), nullptr},
  };
  kelvo_test::ExpectReaderCases(cases);
}

TEST(ModelFile, EveryTruncationOfAGoodFileFailsCleanly) {
  ObjectModelFile file = OneSquareModel();
  // With a group and a two-level split tree in the file, the cuts also fall inside those optional
  // parts.
  file.variants[0].lods[0].groups = {kelvo_test::SquareGroup(3, "Skin", 0, 0, 1)};
  file.variants[0].lods[0].splitTree = Chain(2);
  std::vector<uint8_t> bytes = writers::WriteObjectModel(file);
  for (size_t size = 0; size < bytes.size(); ++size) {
    testing::internal::CaptureStderr();
    auto model = ReadModelBytes({bytes.begin(), bytes.begin() + long(size)});
    std::string shown = testing::internal::GetCapturedStderr();
    // Even a file short of just its last byte must give no model, and each failure has to print
    // something.
    EXPECT_EQ(model, nullptr) << size;
    EXPECT_NE(shown, "") << size;
  }
  EXPECT_NE(ReadModelBytes(bytes), nullptr);
}

TEST(ModelFile, ReadsEveryFieldOfAnObjectModel) {
  ObjectModelFile file = OneSquareModel();
  file.materials.push_back(kelvo_test::PlainMaterial("Skin", {1, 2, 3}));  // a duplicate: the first one stays
  writers::LodRecord& lod = file.variants[0].lods[0];
  // This value only survives if the distance is read as unsigned; as a signed number it would be
  // -16.
  lod.switchInDistance = 0xFFFFFFF0u;
  lod.scaleWithDistance = 1;
  lod.scaleFactor = 0.25f;
  lod.boundingRadius = 12.5f;
  lod.meshes = {kelvo_test::Square("Skin", 20, 15, 3)};
  lod.groups = {kelvo_test::SquareGroup(9, "Skin", 0, 0, 1)};
  lod.splitTree = Chain(1);
  file.variants.push_back({"second", 4, {}});
  auto model = ReadModelBytes(writers::WriteObjectModel(file), 42);
  ASSERT_NE(model, nullptr);
  auto* object = static_cast<CObjectModel*>(model.get());
  EXPECT_EQ(object->type, 1);
  EXPECT_EQ(object->modelIndex, 42);
  ASSERT_EQ(object->materials.size(), 1u);
  // The duplicate would have given 1 here, so 200 shows that the first material of that name was
  // kept.
  EXPECT_EQ(object->materials.front()->diffuse[0], 200);
  ASSERT_EQ(object->variants.size(), 2u);
  EXPECT_EQ(object->variants[1].key, 4);
  const CModelLod& read = object->variants[0].lods[0];
  EXPECT_EQ(read.switchInDistance, 0xFFFFFFF0u);
  EXPECT_EQ(read.scaleWithDistance, 1);
  EXPECT_FLOAT_EQ(read.scaleFactor, 0.25f);
  EXPECT_FLOAT_EQ(read.boundingRadius, 12.5f);
  // The mesh refers to the material owned by the model and not to a copy, so both see the same
  // ramp size.
  EXPECT_EQ(read.meshes[0].material, object->materials.front());
  EXPECT_EQ(read.meshes[0].material->rampSize, 16);
  EXPECT_EQ(read.groups[0].key, 9);
  // Group triangles are not chained into strips or fans: even the second one carries nothing but
  // its edge flags.
  EXPECT_EQ(read.groups[0].triangles[1].wFlags, D3DTRIFLAG_EDGEENABLETRIANGLE);
  ASSERT_NE(read.splitTree, nullptr);
  EXPECT_EQ(read.splitTree->front, nullptr);
  // The box holds the mesh (x 19..21, y 14..16, z 3) and the origin; the
  // group does not count.
  EXPECT_EQ(read.boundsMin, (Vec3f{0, 0, 0}));
  EXPECT_EQ(read.boundsMax, (Vec3f{21, 16, 3}));
}

TEST(ModelFile, FlagsStripsAndFans) {
  struct Case {
    std::vector<std::array<uint16_t, 3>> faces;
    std::vector<D3DTRIANGLE> stored;
  };
  // A face sharing an edge with the stored one before it is rotated, which keeps its winding, so
  // that the shared edge comes first. With 0x1E it starts with the previous third and second
  // vertices, with 0x1F with the previous first and third. After {0, 1, 2}, the face {1, 3, 2}
  // becomes {2, 1, 3} with 0x1E and {5, 0, 2} becomes {0, 2, 5} with 0x1F. Without a shared edge
  // the flag is 0 and a new chain starts.
  const Case cases[] = {
      {{{0, 1, 2}, {2, 1, 3}, {2, 3, 4}}, {{0, 1, 2, 0}, {2, 1, 3, 0x1E}, {2, 3, 4, 0x1F}}},
      {{{0, 1, 2}, {1, 3, 2}}, {{0, 1, 2, 0}, {2, 1, 3, 0x1E}}},
      {{{0, 1, 2}, {5, 0, 2}}, {{0, 1, 2, 0}, {0, 2, 5, 0x1F}}},
      {{{0, 1, 2}, {3, 2, 1}}, {{0, 1, 2, 0}, {2, 1, 3, 0x1E}}},
      {{{0, 1, 2}, {2, 3, 0}}, {{0, 1, 2, 0}, {0, 2, 3, 0x1F}}},
      {{{0, 1, 2}, {3, 4, 5}}, {{0, 1, 2, 0}, {3, 4, 5, 0}}},
  };
  for (const Case& c : cases) {
    std::vector<D3DTRIANGLE> stored = FlagStrips(c.faces);
    ASSERT_EQ(stored.size(), c.stored.size());
    for (size_t i = 0; i < stored.size(); ++i) {
      EXPECT_EQ(stored[i].v1, c.stored[i].v1) << i;
      EXPECT_EQ(stored[i].v2, c.stored[i].v2) << i;
      EXPECT_EQ(stored[i].v3, c.stored[i].v3) << i;
      EXPECT_EQ(stored[i].wFlags, c.stored[i].wFlags) << i;
    }
  }
}

TEST(ModelFile, LoadsFromTheModelsFolderAndReportsAMissingFile) {
  kelvo_test::TempFolder folder;
  std::filesystem::create_directories("Models");
  std::vector<uint8_t> bytes = writers::WriteObjectModel(OneSquareModel());
  std::ofstream("Models/Plane.mdl", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));

  // The name has no extension and uses backslashes and a different case from the folder on disk,
  // yet it must find Models/Plane.mdl.
  std::unique_ptr<CModel> first(LoadModelFile("models\\plane", 3, nullptr));
  std::unique_ptr<CModel> second(LoadModelFile("Models\\Plane", 4, nullptr));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Loading the same file twice gives two separate models, each with the index it was asked for
  // and each owned by the caller.
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->modelIndex, 3);
  EXPECT_EQ(second->modelIndex, 4);

  testing::internal::CaptureStderr();
  std::filesystem::create_directories("Inner");
  // From inside this folder the name with two dots leads to a file that really exists, so the
  // refusal must come from the name and not from a failed open.
  std::filesystem::current_path("Inner");
  EXPECT_EQ(LoadModelFile("..\\Models\\Plane", 1, nullptr), nullptr) << "a name leaving the data folders";
  EXPECT_EQ(LoadModelFile("/Models/Plane", 1, nullptr), nullptr) << "an absolute name";
  // Names are resolved from the current folder, so it has to be restored before Models\Missing is
  // tried.
  std::filesystem::current_path("..");
  EXPECT_EQ(LoadModelFile("Models\\Missing", 1, nullptr), nullptr);
  EXPECT_EQ(LoadModelFile("Models", 1, nullptr), nullptr);  // a folder named Models.mdl does not exist either
  std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_NE(shown.find("Model Loading Error:\n  Could not find model file Models\\Missing.mdl\n"), std::string::npos);
  EXPECT_NE(shown.find("Model Loading Error:\n  ..\\Models\\Plane is not a file name inside the data folders.\n"),
            std::string::npos) << shown;
}

}  // namespace
