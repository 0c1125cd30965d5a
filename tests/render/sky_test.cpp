/*
 * Checks the sky from model bytes to drawn triangles, and the rules that choose what it shows.
 * Records built here are written to bytes and read back as a sky model, whose visual instance
 * shows nothing until a variant is selected by key. Rendering then fills an execute buffer, which
 * the fixture's recording hands back as text lines for comparison. The state tests need no device:
 * they give a game and a camera position to the chooser, and look up light and fog by state
 * number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <functional>

#include "core/game.h"
#include "render/model/material.h"
#include "render/sky/sky_instance.h"
#include "render/sky/sky_model.h"
#include "render/sky/sky_state.h"
#include "tests/render/model_fixtures.h"
#include "tests/render/render_fixture.h"
#include "tests/render/texture_archive.h"
#include "tools/writers/stand_in_sky.h"

namespace {

using kelvo_test::ReadModelBytes;
using writers::SkyModelFile;
using writers::SkyVariantRecord;

// A unit square of two triangles that share an edge. The box is set apart from the vertices, so a
// different top lets GetBounds tell two variants of the same key apart.
SkyVariantRecord Variant(int32_t key, const std::string& material, float top) {
  SkyVariantRecord variant;
  variant.key = key;
  variant.material = material;
  variant.boxMin = {-10, -20, -30};
  variant.boxMax = {10, top, 30};
  variant.vertices = {{0, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {0, 1, 0, 0, 1}, {1, 1, 0, 1, 1}};
  variant.faces = {{0, 1, 2}, {2, 1, 3}};
  return variant;
}

// Key 0 appears twice on purpose, at indices 0 and 2, with different materials and tops.
SkyModelFile TwoLayerSky() {
  SkyModelFile sky;
  sky.materials = {kelvo_test::PlainMaterial("Blue", {10, 20, 250}), kelvo_test::PlainMaterial("Grey")};
  sky.variants = {Variant(0, "Blue", 100), Variant(8, "Grey", 5), Variant(0, "Grey", 200)};
  return sky;
}

// Gives null when the model read is not a sky, so callers assert on the result before using it.
std::unique_ptr<CSkyModel> ReadSky(const SkyModelFile& file) {
  std::unique_ptr<CModel> model = ReadModelBytes(writers::WriteSkyModel(file), 100);
  return std::unique_ptr<CSkyModel>(dynamic_cast<CSkyModel*>(model.release()));
}

class SkyTest : public kelvo_test::RenderTest {};

// A null message means the bytes must load; otherwise reading must fail with that text. Material
// names match by case, so "grey" does not find "Grey", and with 4 vertices the highest valid index
// is 3.
TEST_F(SkyTest, ReaderTable) {
  // Starts from a fresh sky on each call, so changes do not add up from case to case.
  auto changed = [](const std::function<void(SkyModelFile&)>& change) {
    SkyModelFile sky = TwoLayerSky();
    change(sky);
    return writers::WriteSkyModel(sky);
  };
  const std::vector<kelvo_test::ReaderCase> cases = {
      {"two layers", writers::WriteSkyModel(TwoLayerSky()), nullptr},
      {"the stand-in sky", writers::WriteSkyModel(writers::BuildNewSky()), nullptr},
      {"unknown material", changed([](auto& s) { s.variants[1].material = "grey"; }),
       "Could not find material needed to render this model!"},
      {"index past the vertices", changed([](auto& s) { s.variants[0].faces[1] = {2, 1, 4}; }),
       "sky triangle index 4 beyond its 4 vertices"},
      {"variant count past the end",
       [] {
         // With no variants written, the count ends the data. Changing the last byte makes it
         // promise variants that have no bytes behind them.
         auto bytes = writers::WriteSkyModel(SkyModelFile{{kelvo_test::PlainMaterial("Blue")}, {}});
         bytes[bytes.size() - 1] = 0x10;
         return bytes;
       }(),
       "bad sky variant count"},
      {"a variant without triangles loads", changed([](auto& s) { s.variants[2].vertices.pop_back(); s.variants[2].faces.clear(); }),
       nullptr},
  };
  kelvo_test::ExpectReaderCases(cases, 100);
}

// The second triangle (2, 1, 3) continues the first over their shared edge 1-2 and is flagged odd.
// The last one also shares two corners with its predecessor, but not in an order that continues
// the strip, so it starts again with its corners unrotated.
TEST_F(SkyTest, TrianglesContinueStripsOrStartAgain) {
  const std::vector<D3DTRIANGLE> flagged = FlagSkyStrips({{0, 1, 2}, {2, 1, 3}, {4, 5, 6}, {5, 7, 4}});
  EXPECT_EQ(flagged[0].wFlags, D3DTRIFLAG_START);
  EXPECT_EQ(flagged[1].wFlags, D3DTRIFLAG_ODD);
  EXPECT_EQ(flagged[2].wFlags, D3DTRIFLAG_START);
  // (5, 7, 4) after (4, 5, 6): no rule of the sky holds.
  EXPECT_EQ(flagged[3].wFlags, D3DTRIFLAG_START);
  EXPECT_EQ(flagged[3].v1, 5);
}

TEST_F(SkyTest, TheLaterVariantOfAKeyShowsAndMissingKeysHide) {
  auto sky = ReadSky(TwoLayerSky());
  ASSERT_NE(sky, nullptr);
  std::unique_ptr<CVisualInstance> visual(sky->CreateVisualInstance());
  auto& dome = dynamic_cast<CSkyInstance&>(*visual);
  float low[3], high[3];
  dome.GetBounds(low, high);
  EXPECT_EQ(dome.bHidden, 1);
  EXPECT_EQ(high[0], 0.0f);

  dome.SelectVariant(0);
  EXPECT_EQ(dome.bHidden, 0);
  EXPECT_EQ(dome.CurrentVariant, 2);
  EXPECT_STREQ(dome.pVariant->pMaterial->GetName(), "Grey");
  dome.GetBounds(low, high);
  // Render (east, up, north) becomes simulation (north, east, down).
  EXPECT_EQ(low[0], -30.0f);
  EXPECT_EQ(low[1], -10.0f);
  // Up turns into down by a change of sign: the box's up range of -20 to 200 becomes 20 to -200,
  // so the low corner has the larger number.
  EXPECT_EQ(low[2], 20.0f);
  EXPECT_EQ(high[2], -200.0f);

  // A missing key hides the dome but leaves CurrentVariant at 2. Selecting key 0 finds index 2
  // again, counts as no change and does not unhide; it takes a different variant, such as key 8,
  // to show the dome.
  dome.SelectVariant(5);
  EXPECT_EQ(dome.bHidden, 1);
  EXPECT_EQ(dome.CurrentVariant, 2);
  dome.SelectVariant(0);
  EXPECT_EQ(dome.bHidden, 1) << "the current variant again leaves it hidden";
  EXPECT_EQ(dome.CurrentVariant, 2);
  dome.SelectVariant(8);
  EXPECT_EQ(dome.bHidden, 0);
  EXPECT_EQ(dome.PolygonList.VertexCount, 4);
}

TEST_F(SkyTest, TheDomeDrawsFromItsOwnBufferUntilTheDeviceRefusesItsSize) {
  auto sky = ReadSky(TwoLayerSky());
  ASSERT_NE(sky, nullptr);
  std::unique_ptr<CVisualInstance> visual(sky->CreateVisualInstance());
  auto& dome = dynamic_cast<CSkyInstance&>(*visual);
  const float eye[3] = {0, 0, -100}, forward[3] = {1, 0, 0}, right[3] = {0, 1, 0};
  EXPECT_EQ(dome.Render(eye, forward, right), 1) << "hidden: nothing to draw";
  EXPECT_TRUE(TakeExecuted().empty());
  dome.SelectVariant(8);
  EXPECT_EQ(dome.Render(eye, forward, right), 1);
  const std::vector<kelvo_test::Listing> executed = TakeExecuted();
  ASSERT_EQ(executed.size(), 1u);
  EXPECT_EQ(executed[0].front(), "STATETRANSFORM 1=" + std::to_string(dome.MatrixHandle));
  EXPECT_EQ(executed[0].back(), "EXIT");
  // Four vertices of 32 bytes, two triangles of 8 and 68 bytes for the rest make 212.
  EXPECT_EQ(dome.pExecuteBuffer->Size(), 32u * 4 + 8 * 2 + 68);

  // One below the variant's 4 vertices. The buffer already built is dropped first, so that Render
  // has to build it again under the new limit.
  context_.MaxVertexCount = 3;
  dome.ReleaseBuffers();
  testing::internal::CaptureStderr();
  EXPECT_EQ(dome.Render(eye, forward, right), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Too many vertices in this sky execute buffer!"),
            std::string::npos);
}

// A dome whose material names a shade texture of one colour a row: its
// execute buffer carries the colour the bilinear fill would draw at each
// vertex (a row's own at its centre, the two rows' mean halfway between
// their centres, the edge rows' beyond them) and draws without the texture,
// while an untextured dome keeps its material's colour.
TEST_F(SkyTest, AShadedDomeDrawsTheColoursOfItsTextureAtItsVerticesWithoutTheTexture) {
  writers::Bmp8Image shade;
  shade.width = shade.height = 4;
  shade.palette = {{60, 100, 200}, {120, 150, 220}, {200, 214, 236}, {112, 128, 134}};
  // Each pixel's index is its row number, so palette entry y colours the whole of row y and tu has
  // no effect.
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) shade.pixels.push_back(uint8_t(y));
  }
  kelvo_test::TextureArchive textures({{"Shade.bmp", shade}});
  writers::MaterialRecord shaded = kelvo_test::PlainMaterial("Shaded", {255, 255, 255});
  shaded.texturePath = "Shade.bmp";
  SkyModelFile file;
  file.materials = {shaded, kelvo_test::PlainMaterial("Blue", {10, 20, 250})};
  file.variants = {Variant(0, "Shaded", 100), Variant(1, "Blue", 100)};
  struct Corner {
    float tu, tv;
    uint32_t colour;
  };
  // Over 4 rows, tv 0.375 is 1.5, the centre of row 1, which gives its plain 120,150,220. A tv of
  // 0.5 is 2.0, midway between the centres at 1.5 and 2.5, so the red is (120 + 200) / 2 = 160, or
  // A0.
  const Corner corners[] = {
      {0.5f, 0.00f, 0xFF3C64C8},   // the top edge: the top row
      {0.0f, 0.375f, 0xFF7896DC},  // the second row's centre
      {0.9f, 0.50f, 0xFFA0B6E4},   // halfway between the second and third rows' centres
      {0.5f, 1.00f, 0xFF708086},   // the bottom edge: the last row
  };
  for (size_t i = 0; i < std::size(corners); ++i) {
    file.variants[0].vertices[i].tu = corners[i].tu;
    file.variants[0].vertices[i].tv = corners[i].tv;
  }
  const std::vector<uint8_t> bytes = writers::WriteSkyModel(file);
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  ModelStream stream(in, bytes.size(), "Models\\NewSky.mdl");
  // Read through a stream made here, since the material's texture has to be found in the test's
  // own archive.
  std::unique_ptr<CModel> model = ReadModel(stream, 100, &textures.archive);
  auto* sky = dynamic_cast<CSkyModel*>(model.get());
  ASSERT_NE(sky, nullptr);
  std::unique_ptr<CVisualInstance> visual(sky->CreateVisualInstance());
  auto& dome = dynamic_cast<CSkyInstance&>(*visual);
  const float eye[3] = {0, 0, -100}, forward[3] = {1, 0, 0}, right[3] = {0, 1, 0};

  dome.SelectVariant(0);
  ASSERT_EQ(dome.Render(eye, forward, right), 1);
  std::vector<kelvo_test::Listing> executed = TakeExecuted();
  ASSERT_EQ(executed.size(), 1u);
  // Render state 1 is the texture handle, 0 for none, and state 9 the shade mode: 2 is Gouraud, 1
  // flat.
  EXPECT_NE(std::find(executed[0].begin(), executed[0].end(), "STATERENDER 1=0 9=2"), executed[0].end())
      << "drawn with Gouraud shading, without the texture";
  EXPECT_EQ(executed[0][executed[0].size() - 2], "STATERENDER 9=1") << "and flat shading again after";
  // The vertices open the buffer, and the colour follows x, y, z and a reserved word, hence offset
  // 16. The dome is captured by reference, so a later call reads whatever buffer it holds by then.
  auto colourInBuffer = [&dome](size_t vertex) {
    uint32_t colour = 0;
    std::memcpy(&colour, dome.pExecuteBuffer->Bytes().data() + vertex * sizeof(D3DLVERTEX) + 16, 4);
    return colour;
  };
  for (size_t i = 0; i < std::size(corners); ++i) {
    EXPECT_EQ(colourInBuffer(i), corners[i].colour) << "vertex " << i;
    EXPECT_EQ(dome.pVariant->Vertices[i].color, 0xFFFFFFFFu) << "the model's own vertices stay white";
  }
  // Kept just to compare addresses: a rebuild on the second Render would replace the buffer.
  const platform::d3d::ExecuteBuffer* built = dome.pExecuteBuffer.get();
  EXPECT_EQ(dome.Render(eye, forward, right), 1);
  TakeExecuted();
  EXPECT_EQ(dome.pExecuteBuffer.get(), built) << "the buffer is kept, not rebuilt for the material's texture";

  dome.SelectVariant(1);
  ASSERT_EQ(dome.Render(eye, forward, right), 1);
  TakeExecuted();
  EXPECT_TRUE(dome.pVariant->ShadeColours.empty());
  EXPECT_EQ(colourInBuffer(0), 0xFF0A14FAu) << "an untextured dome keeps its material's colour";
}

// Altitudes count upwards, while domeDown and deckDown are positions on the down axis, so a deck
// at 3000 ft is -3000. A deck of -1 means none, and its position is then not compared.
struct SkyCase {
  const char* what;
  int32_t clouds;
  float base, top;
  int32_t time, detailed;
  float north, east, altitude;
  int32_t state, deck;
  float domeDown, deckNorth, deckEast, deckDown;
  int32_t fog;
};

// Below the deck the state depends on the cloud base (1000 gives 4, 3000 gives 5), and a viewer
// exactly at the base is already inside. The dome stays at 0 below the deck, goes with the viewer
// inside it and rests on the cloud top above it. In these cases a plain sky adds 20 to the
// detailed number, 11 becoming 31 and deck 9 becoming 29.
TEST(SkyState, FollowsTheViewerAgainstTheDeckAndTheTimeOfDay) {
  const SkyCase cases[] = {
      {"clear noon", 0, 3000, 5000, 0, 1, 100, 200, 9000, 0, -1, 0, 0, 0, 0, 0},
      {"clear night, plain", 0, 3000, 5000, 3, 0, 100, 200, 9000, 23, -1, 0, 0, 0, 0, 0},
      {"below the deck", 1, 3000, 5000, 1, 1, 30000, -100, 2000, 5, 8, 0, 26400, 0, -3000, 1},
      {"below a deck at 1000", 1, 1000, 5000, 1, 1, 0, 0, 500, 4, 8, 0, 0, 0, -1000, 1},
      {"below a deck at 6000", 1, 6000, 9000, 1, 1, 0, 0, 500, 6, 8, 0, 0, 0, -6000, 1},
      {"below a deck at 2500", 1, 2500, 9000, 1, 1, 0, 0, 500, 7, 8, 0, 0, 0, -2500, 1},
      {"inside the deck", 1, 3000, 5000, 1, 1, 30000, 70000, 4000, 10, -1, -4000, 0, 0, 0, 0},
      {"at the cloud base", 1, 3000, 5000, 1, 1, 0, 0, 3000, 10, -1, -3000, 0, 0, 0, 0},
      {"above the deck", 1, 3000, 5000, 1, 1, -30000, 60000, 6000, 11, 9, -5000, -26400, 52800, -5000, 0},
      {"above the deck, plain", 1, 3000, 5000, 1, 0, 0, 0, 6000, 31, 29, -5000, 0, 0, -5000, 0},
  };
  CGame game;
  // One game serves all cases, so each sets all five inputs again and inherits nothing from the
  // case before.
  for (const SkyCase& c : cases) {
    game.bClouds = c.clouds;
    game.CloudBase = c.base;
    game.CloudTop = c.top;
    game.SkyTime = c.time;
    game.bDetailedSky = c.detailed;
    const float camera[3] = {c.north, c.east, -c.altitude};
    const SkyChoice choice = ChooseSkyState(game, camera, 0.0f);
    EXPECT_EQ(choice.State, c.state) << c.what;
    EXPECT_EQ(choice.DeckVariant, c.deck) << c.what;
    EXPECT_EQ(choice.DomePosition[0], c.north) << c.what;
    EXPECT_EQ(choice.DomePosition[2], c.domeDown) << c.what;
    EXPECT_EQ(choice.bSkyFog, c.fog) << c.what;
    if (c.deck >= 0) {
      EXPECT_EQ(choice.DeckPosition[0], c.deckNorth) << c.what;
      EXPECT_EQ(choice.DeckPosition[1], c.deckEast) << c.what;
      EXPECT_EQ(choice.DeckPosition[2], c.deckDown) << c.what;
    }
  }
}

// Spot checks by state number: 23 is the plain clear night, 5 lies below the deck, 10 inside it
// and 11 above. Fog ends at 50000 below the deck but at 150 inside. The sun has separate hardware
// and software colours, 211 against 147 in state 1.
TEST(SkyState, LightAndFogOfEachState) {
  EXPECT_EQ(LightingOfSkyState(0).Ambient, 140);
  EXPECT_EQ(LightingOfSkyState(1).SunHardware[0], 211);
  EXPECT_EQ(LightingOfSkyState(1).SunSoftware[0], 147);
  EXPECT_EQ(LightingOfSkyState(23).Background[2], 37);
  EXPECT_EQ(LightingOfSkyState(23).Ambient, 60);
  EXPECT_EQ(LightingOfSkyState(5).FogEnd, 50000.0f);
  EXPECT_EQ(LightingOfSkyState(10).FogEnd, 150.0f);
  EXPECT_EQ(LightingOfSkyState(11).Ambient, 200);
  EXPECT_EQ(LightingOfSkyState(11).FogColor[0], 200);
}

}  // namespace
