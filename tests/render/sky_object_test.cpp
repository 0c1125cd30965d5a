/*
 * Runs the sky object frame by frame against a world with a movable camera and checks what it
 * leaves behind: the dome and cloud deck in the world's sky list, the world box, the game's fog
 * and clear settings, and the ambient light slot. The sky model goes into the world before the sky
 * object is made. A frame sets the camera first and then executes the sky, which picks its state
 * from the camera's altitude, the clouds and the time of day. Light slots and the render context
 * are globals shared with other tests, so the fixture puts them back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "render/model/scene_light_colors.h"
#include "render/sky/sky_instance.h"
#include "render/sky/sky_model.h"
#include "render/sky/sky_object.h"
#include "tests/render/model_fixtures.h"
#include "tests/render/world_fixture.h"
#include "tools/writers/stand_in_sky.h"

namespace {

class SkyObjectTest : public kelvo_test::WorldFixture {
 protected:
  SkyObjectTest() {
    previous_ = pRenderContext;
    context_.MaxVertexCount = 1024;
    pRenderContext = &context_;
    game.bFlight = 1;
    game.bZBufferOn = 1;
  }
  // The global pointer must leave context_ before that member is destroyed, and the light slots
  // are zeroed so that the next test does not start with this one's light.
  ~SkyObjectTest() override {
    for (int32_t& slot : SceneLightColors) slot = 0;
    pRenderContext = previous_;
  }

  void AddSky(writers::SkyModelFile file = writers::BuildNewSky()) {
    world->AddModel(kelvo_test::ReadModelBytes(writers::WriteSkyModel(file), 100).release());
  }
  std::unique_ptr<CSkyObject> MakeSky() {
    return std::make_unique<CSkyObject>(&game, &executeList, &postOffice, &gameHandle, world.get(), 0u);
  }
  // Simulation axes run north, east, down, so an altitude of 3000 goes in as -3000.
  int Frame(CSkyObject& sky, float north, float east, float altitude) {
    world->SetCamera({north, east, -altitude}, {1, 0, 0}, {0, 1, 0});
    return sky.Execute();
  }
  int SkyLayers() const {
    int count = 0;
    for (auto* node = world->SkyList.pHead; node; node = node->pNext) ++count;
    return count;
  }

  RenderContext context_;

 private:
  RenderContext* previous_ = nullptr;
};

TEST_F(SkyObjectTest, AClearSkyAtNoonLightsOnceAndBoxesTheWorldAroundTheDome) {
  AddSky();
  auto sky = MakeSky();
  ASSERT_NE(sky->pDome, nullptr);
  EXPECT_EQ(sky->pDome->DrawOrder, 1);
  EXPECT_EQ(Frame(*sky, 1000, 2000, 3000), 1);
  EXPECT_EQ(sky->SkyState, 0);
  EXPECT_EQ(sky->pDeck, nullptr);
  EXPECT_EQ(SceneLightColors[0], 140);
  EXPECT_EQ(game.FogStart, 79200.0f);
  EXPECT_EQ(game.FogColor, 0xC8C8C8u);
  EXPECT_EQ(game.bClearsOn, 1) << "follows the Z-buffer";
  EXPECT_EQ(sky->pDome->position[2], 0.0f);
  // The dome's box, 105,600 ft each way, from 70,000 ft up to 100 ft down.
  EXPECT_EQ(world->WorldBox[0], 1000.0f - 105600.0f);
  EXPECT_EQ(world->WorldBox[4], 2000.0f + 105600.0f);
  // Down is positive, so the low end of the box holds +100 and the high end -70000.
  EXPECT_EQ(world->WorldBox[2], 100.0f);
  EXPECT_EQ(world->WorldBox[5], -70000.0f);

  // Clearing the slot by hand exposes a second write: it would bring 140 back.
  SceneLightColors[0] = 0;
  EXPECT_EQ(Frame(*sky, 5000, 2000, 3000), 1);
  EXPECT_EQ(SceneLightColors[0], 0) << "the same state is not applied again";
  EXPECT_EQ(sky->pDome->position[0], 5000.0f);
}

TEST_F(SkyObjectTest, TheDeckFollowsTheViewerBelowAndAboveAndGoesInsideIt) {
  AddSky();
  game.bClouds = 1;
  game.CloudBase = 3000;
  game.CloudTop = 5000;
  auto sky = MakeSky();

  EXPECT_EQ(Frame(*sky, 30000, -100, 2000), 1);
  EXPECT_EQ(sky->SkyState, 5);
  ASSERT_NE(sky->pDeck, nullptr);
  EXPECT_EQ(sky->DeckVariant, 8);
  EXPECT_EQ(sky->pDeck->DrawOrder, 0);
  // The deck moves in cells of 26,400 ft, cut towards zero: 30000 north gives 26400, and -100 east
  // gives 0, not -26400.
  EXPECT_EQ(sky->pDeck->position[0], 26400.0f);
  EXPECT_EQ(sky->pDeck->position[1], 0.0f);
  EXPECT_EQ(sky->pDeck->position[2], -3000.0f);
  EXPECT_EQ(game.bSkyFog, 1);
  EXPECT_EQ(sky->pDome->batchState, 1);
  EXPECT_EQ(SkyLayers(), 2);

  // Cleared by hand, so the flag tells whether the next frame moved the deck. 52000 is still in
  // the cell from 26400; 53000 has passed 52800.
  sky->pDeck->positionChanged = 0;
  EXPECT_EQ(Frame(*sky, 52000, 1000, 2000), 1);
  EXPECT_EQ(sky->pDeck->positionChanged, 0) << "no cell line crossed";
  EXPECT_EQ(Frame(*sky, 53000, 1000, 2000), 1);
  EXPECT_EQ(sky->pDeck->positionChanged, 1);
  EXPECT_EQ(sky->pDeck->position[0], 52800.0f);

  EXPECT_EQ(Frame(*sky, 0, 0, 4000), 1);
  EXPECT_EQ(sky->SkyState, 10);
  EXPECT_EQ(sky->pDeck, nullptr);
  EXPECT_EQ(SkyLayers(), 1);
  EXPECT_EQ(game.FogEnd, 150.0f);

  EXPECT_EQ(Frame(*sky, 0, 0, 6000), 1);
  EXPECT_EQ(sky->SkyState, 11);
  ASSERT_NE(sky->pDeck, nullptr);
  EXPECT_EQ(sky->DeckVariant, 9);
  EXPECT_EQ(sky->pDeck->position[2], -5000.0f);
  EXPECT_EQ(sky->pDome->position[2], -5000.0f);
  EXPECT_EQ(game.bSkyFog, 0);
  EXPECT_EQ(SceneLightColors[0], 200);
}

TEST_F(SkyObjectTest, APlainNightSkyClearsToItsBackgroundColour) {
  AddSky();
  game.SkyTime = 3;
  game.bDetailedSky = 0;
  game.bZBufferOn = 0;
  auto sky = MakeSky();
  EXPECT_EQ(Frame(*sky, 0, 0, 1000), 1);
  EXPECT_EQ(sky->SkyState, 23);
  // Clearing is on here although the Z-buffer is off, because the background colour has to be
  // filled in.
  EXPECT_EQ(game.bClearsOn, 1);
  EXPECT_EQ(sky->pDome->pVariant->Key, 23);
  EXPECT_EQ(SceneLightColors[0], 60);
}

TEST_F(SkyObjectTest, AStateTheModelLacksHidesTheDomeAndShrinksTheWorldBox) {
  writers::SkyModelFile file = writers::BuildNewSky();
  // Key 2 is the state a clear sky takes at SkyTime 2. Without its variant the box shrinks to the
  // camera's own point, both north ends at 100.
  std::erase_if(file.variants, [](const auto& v) { return v.key == 2; });
  AddSky(file);
  game.SkyTime = 2;
  auto sky = MakeSky();
  EXPECT_EQ(Frame(*sky, 100, 200, 1000), 1);
  EXPECT_EQ(sky->pDome->bHidden, 1);
  EXPECT_EQ(world->WorldBox[0], 100.0f);
  EXPECT_EQ(world->WorldBox[3], 100.0f);
  EXPECT_EQ(world->WorldBox[4], 200.0f);
}

TEST_F(SkyObjectTest, AClearedWorldLeavesTheSkyNothingToReachFor) {
  AddSky();
  game.bClouds = 1;
  game.CloudBase = 3000;
  auto sky = MakeSky();
  EXPECT_EQ(Frame(*sky, 0, 0, 1000), 1);
  ASSERT_NE(sky->pDeck, nullptr);
  // The sky object outlives the models here, so the next frame and its destructor must cope with
  // an emptied world.
  world->Clear();
  EXPECT_EQ(Frame(*sky, 0, 0, 1000), 1);
  EXPECT_EQ(sky->pDeck, nullptr);
  sky.reset();
  EXPECT_EQ(SkyLayers(), 0);
}

}  // namespace
