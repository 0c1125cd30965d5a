// The world's pass: list sorting, the fixed drawing order with its state
// switches as the device records them, the height and box tests, failures,
// the mono path, and the light and fog buffers.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "render/model/scene_light_colors.h"
#include "tests/render/world_fixture.h"

namespace {

using kelvo_test::FakeLand;
using kelvo_test::FakeSky;
using kelvo_test::FakeVisual;
using Lines = std::vector<std::string>;

// Visuals are appended straight to the world's lists, bypassing CreateVisual, so each test
// controls name, distance and insertion order. The recorded log then shows what the pass did with
// them.
class WorldRenderTest : public kelvo_test::WorldFixture {
 protected:
  WorldRenderTest() {
    game.bFogEnabled = 1;
    game.bGouraudShading = 1;
    // The camera looks north from 1000 ft up, as down is positive. Tests here never run Execute,
    // which would replace a camera set from outside after one frame.
    world->SetCamera({0, 0, -1000}, {1, 0, 0}, {0, 1, 0});
  }

  // A land with `far` set is drawn before the sky, the others after it.
  FakeLand* Land(const std::string& name, float north, int far) {
    auto* land = new FakeLand(&log, name);
    land->CentreNorth = north;
    land->bFar = far;
    world->LandList.Append(land);
    return land;
  }
  FakeSky* Sky(const std::string& name, int order) {
    auto* sky = new FakeSky(&log, name);
    sky->SetDrawOrder(order);
    world->SkyList.Append(sky);
    return sky;
  }
  // The radius of 10 matters to the height and box tests, which allow for the visual's size and
  // not just its centre.
  FakeVisual* Visual(WorldList<CVisualInstance>& list, const std::string& name, float north, float down = 0) {
    auto* visual = new FakeVisual(&log, name, int32_t(kModelObject));
    visual->position[0] = north;
    visual->position[2] = down;
    visual->boundingRadius = 10;
    list.Append(visual);
    return visual;
  }
  template <class T>
  std::vector<std::string> Names(const WorldList<T>& list) {
    std::vector<std::string> names;
    for (auto* node = list.pHead; node; node = node->pNext) {
      // The cast holds because the helpers put only logged visuals in these lists: FakeLand,
      // FakeSky and FakeVisual each derive from LoggedVisual of the list's own item type.
      names.push_back(static_cast<kelvo_test::LoggedVisual<T>*>(node->pItem)->name);
    }
    return names;
  }
  // The handle comes from the device at run time, so the expected line is built from the fixture's
  // stored value.
  std::string World() const { return "STATETRANSFORM 1=" + std::to_string(identity); }
};

// Items are appended out of order, so a sort that did nothing would fail on each list. The sky
// ignores distance: draw order 0 comes before 1.
TEST_F(WorldRenderTest, SortsEveryListFarthestFirstAndTheSkyByDrawOrder) {
  Visual(world->MovingList, "near", 100);
  Visual(world->MovingList, "far", 5000);
  Visual(world->MovingList, "middle", 2000);
  Visual(world->TargetList, "t-near", 10);
  Visual(world->TargetList, "t-far", 20000);
  Visual(world->ShadowList, "s-near", 10);
  Visual(world->ShadowList, "s-far", 3000);
  Land("l-near", 0, 0);
  Land("l-far", 80000, 1);
  Sky("dome", 1);
  Sky("deck", 0);
  world->SortRenderLists();
  EXPECT_EQ(Names(world->MovingList), (Lines{"far", "middle", "near"}));
  EXPECT_EQ(Names(world->TargetList), (Lines{"t-far", "t-near"}));
  EXPECT_EQ(Names(world->ShadowList), (Lines{"s-far", "s-near"}));
  EXPECT_EQ(Names(world->LandList), (Lines{"l-far", "l-near"}));
  EXPECT_EQ(Names(world->SkyList), (Lines{"deck", "dome"}));
}

TEST_F(WorldRenderTest, DistancesWithinOneWholeFootKeepTheirOrder) {
  // With the camera at the origin, the distance is simply the north coordinate. 1000.2 and 1000.9
  // both count as 1000 and keep their insertion order, while 1001.1 counts as 1001 and moves ahead
  // of them.
  world->SetCamera({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  Land("a", 1000.2f, 0);
  Land("b", 1000.9f, 0);
  Visual(world->MovingList, "x", 1000.2f);
  Visual(world->MovingList, "y", 1000.9f);
  Visual(world->MovingList, "z", 1001.1f);
  world->SortRenderLists();
  EXPECT_EQ(Names(world->LandList), (Lines{"a", "b"}));
  EXPECT_EQ(Names(world->MovingList), (Lines{"z", "x", "y"}));
}

// 1e20 and 4e9 exceed the signed 32-bit maximum of 2147483647, and NaN has no integer value, so a
// plain cast to int would be undefined. "beyond" is appended before "far", so the expected order
// also holds if both get the same key.
TEST_F(WorldRenderTest, DistancesBeyondWholeFeetSortAsTheFarthest) {
  Visual(world->MovingList, "near", 100);
  Visual(world->MovingList, "beyond", 1e20f);
  Visual(world->MovingList, "far", 4e9f);
  Visual(world->TargetList, "t-near", 10);
  Visual(world->TargetList, "t-nowhere", std::nanf(""));
  world->SortRenderLists();
  EXPECT_EQ(Names(world->MovingList), (Lines{"beyond", "far", "near"}));
  EXPECT_EQ(Names(world->TargetList), (Lines{"t-nowhere", "t-near"}));
}

TEST_F(WorldRenderTest, FrameDrawsInTheFixedOrderWithItsStateSwitches) {
  Land("far land", 90000, 1);
  Land("near land", 500, 0);
  Sky("dome", 1);
  Sky("deck", 0);
  Visual(world->ShadowList, "shadow", 300);
  Visual(world->TargetList, "target", 4000);
  // The near plane is appended first, so the farthest-first order in the log shows that the frame
  // sorts its lists before drawing.
  Visual(world->MovingList, "near plane", 200, -1000);
  Visual(world->MovingList, "far plane", 3000, -1000);

  ASSERT_EQ(Frame(), 1);
  EXPECT_EQ(log.Take(), (Lines{
                            "STATERENDER 28=1",  // the cached fog state was off
                            "STATERENDER 9=1",   // flat for the land and sky
                            "STATERENDER 27=0",
                            World(),
                            "draw far land",
                            "STATERENDER 28=0",  // the sky without fog
                            "draw deck",
                            "draw dome",
                            "STATERENDER 28=1",
                            World(),
                            "draw near land",
                            "STATERENDER 9=2",  // gouraud for targets and vehicles
                            "draw shadow",
                            World(),  // the shadow set its own matrix
                            "draw target",
                            "draw far plane",
                            "draw near plane",
                        }));
  // The cached fog and shading must match the last switches recorded above, 28=1 and 9=2. A stale
  // cache would make a later pass skip a switch it needs.
  EXPECT_EQ(pRenderContext->CurFog, 1);
  EXPECT_EQ(pRenderContext->CurShadeMode, 2);
  EXPECT_EQ(pRenderContext->CurMatrixHandle, 0);
  EXPECT_EQ(pRenderContext->CurTextureHandle, -1);
  EXPECT_EQ(pRenderContext->CurMaterialHandle, -1);
  EXPECT_EQ(pRenderContext->CurBlend, 0);
  EXPECT_EQ(pRenderContext->CurTransparency, 0);

  // The next frame finds fog on in the cache and does not switch it again.
  ASSERT_EQ(Frame(), 1);
  EXPECT_EQ(log.Take().front(), "STATERENDER 9=1");
}

// Without fog no state 28 line appears. With fog on the sky as well, it is switched on once and
// not toggled around the sky. Without gouraud shading the flat state already holds, so both state
// 9 lines drop out.
TEST_F(WorldRenderTest, SwitchesFollowTheFogSkyFogAndShadingSettings) {
  Sky("dome", 1);
  struct Case {
    int fog, skyFog, gouraud;
    Lines expected;
    int cachedShade;
  } cases[] = {
      {0, 0, 1, {"STATERENDER 9=1", "STATERENDER 27=0", World(), "draw dome", World(), "STATERENDER 9=2"}, 2},
      {1, 1, 1, {"STATERENDER 28=1", "STATERENDER 9=1", "STATERENDER 27=0", World(), "draw dome", World(),
                 "STATERENDER 9=2"}, 2},
      {0, 0, 0, {"STATERENDER 27=0", World(), "draw dome", World()}, 1},
  };
  for (const Case& c : cases) {
    game.bFogEnabled = c.fog;
    game.bSkyFog = c.skyFog;
    game.bGouraudShading = c.gouraud;
    // The fog case leaves 1 in the cache. Clearing it gives each case the same start; otherwise
    // the last one would begin with fog cached as on.
    pRenderContext->CurFog = 0;
    ASSERT_EQ(Frame(), 1);
    // The streamed flags identify a failing case: 001, 111 or 000.
    EXPECT_EQ(log.Take(), c.expected) << c.fog << c.skyFog << c.gouraud;
    EXPECT_EQ(pRenderContext->CurFog, c.fog);
    EXPECT_EQ(pRenderContext->CurShadeMode, c.cachedShade);
  }
}

TEST_F(WorldRenderTest, HeightAndBoxTestsSkipWhatLiesOutsideTheWorld) {
  game.bFogEnabled = 0;
  game.bGouraudShading = 0;
  Visual(world->TargetList, "target 150 below", 10, 150);
  Visual(world->TargetList, "target 200 below", 20, 200);
  Visual(world->ShadowList, "crater 150 below", 10, 150);
  Visual(world->ShadowList, "crater 200 below", 20, 200);
  // With radius 10, a plane centred 110 down reaches up to 100 and is still drawn; at 111 it
  // reaches only 101 and is skipped. In the same way, the plane at 105611 north comes no nearer
  // than 105601.
  Visual(world->MovingList, "plane touching the bottom", 10, 110);
  Visual(world->MovingList, "plane below the bottom", 20, 111);
  Visual(world->MovingList, "plane beyond the box", 105611, -1000);
  FakeLand* sunk = Land("land 200 below", 0, 0);
  sunk->CentreDown = 200;
  ASSERT_EQ(Frame(), 1);
  Lines drawn;
  for (const std::string& line : log.Take()) {
    // rfind with position 0 tests for the prefix only, and substr(5) cuts off "draw ". State lines
    // are ignored, so only the choice and order of visuals count.
    if (line.rfind("draw ", 0) == 0) drawn.push_back(line.substr(5));
  }
  EXPECT_EQ(drawn, (Lines{"crater 150 below", "target 150 below", "plane touching the bottom"}));
}

// A visual with selfTransform 0 sets its own matrix, so the identity must be set again before
// "self 1". After that it stays current through "self 2" and even into the moving list, with no
// further transform lines.
TEST_F(WorldRenderTest, SelfTransformingVisualsShareTheIdentityWorldMatrix) {
  game.bFogEnabled = 0;
  game.bGouraudShading = 0;
  Visual(world->ShadowList, "own matrix", 300)->selfTransform = 0;
  Visual(world->ShadowList, "self 1", 200)->selfTransform = 1;
  Visual(world->ShadowList, "self 2", 100)->selfTransform = 1;
  Visual(world->MovingList, "moving self", 50, -1000)->selfTransform = 1;
  ASSERT_EQ(Frame(), 1);
  EXPECT_EQ(log.Take(), (Lines{"STATERENDER 27=0", World(), World(), "draw own matrix", World(), "draw self 1",
                               "draw self 2", "draw moving self"}));
}

// A visual that returns 0 makes the whole pass return 0, but the pass itself prints nothing. This
// differs from a failing state buffer, which is reported.
TEST_F(WorldRenderTest, AFailingVisualFailsThePassWithoutAMessage) {
  Visual(world->MovingList, "broken", 100, -1000)->renderResult = 0;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Frame(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(WorldRenderTest, AFailingStateBufferIsReported) {
  // With fog off, the switch to flat shading is the first state buffer the frame needs, so its
  // message is the one expected once the buffers are released.
  game.bFogEnabled = 0;
  world->ReleaseStateBuffers();
  testing::internal::CaptureStderr();
  EXPECT_EQ(Frame(), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Could not turn on Flat shading to render the sky and land!"),
            std::string::npos);
}

TEST_F(WorldRenderTest, ReleaseStateBuffersReleasesEveryVisualsBuffers) {
  FakeLand* land = Land("land", 0, 0);
  FakeSky* sky = Sky("sky", 0);
  FakeVisual* plane = Visual(world->MovingList, "plane", 0);
  world->ReleaseStateBuffers();
  for (auto& buffer : world->StateBuffers) EXPECT_EQ(buffer, nullptr);
  // One release for each of the three visuals. They stay in their lists, and only the buffers are
  // given up, so the state buffers can be created again afterwards.
  EXPECT_EQ(land->releases + sky->releases + plane->releases, 3);
  EXPECT_EQ(world->CreateStateBuffers(), 1);
  for (auto& buffer : world->StateBuffers) EXPECT_NE(buffer, nullptr);
}

// Far land, sky and near land keep their usual order but go through RenderBatched. The plane
// leaves no line because FakeVisual logs only from Render, which this path does not call for it.
TEST_F(WorldRenderTest, MonoDevicesBatchTheListsWithoutStateSwitches) {
  game.bMono = 1;
  Land("far", 90000, 1);
  Land("near", 100, 0);
  Sky("dome", 0);
  Visual(world->MovingList, "plane", 100, -1000);
  ASSERT_EQ(Frame(), 1);
  EXPECT_EQ(log.Take(), (Lines{"draw batched far", "draw batched dome", "draw batched near"}));
}

TEST_F(WorldRenderTest, StateBuffersAreOneInstructionAndSetTheInitialShading) {
  log.Take();
  game.bGouraudShading = 0;
  ASSERT_EQ(world->CreateStateBuffers(), 1);
  EXPECT_EQ(log.Take(), Lines{"STATERENDER 9=1"});
  // A buffer with one state takes 16 bytes: a 4-byte instruction header, an 8-byte state and a
  // 4-byte exit. The two of 24 bytes hold a second state under the same header.
  const uint32_t sizes[kStateBufferCount] = {16, 16, 16, 16, 16, 24, 24, 16, 16};
  for (int i = 0; i < kStateBufferCount; ++i) {
    EXPECT_EQ(world->StateBuffers[i]->Size(), sizes[i]) << i;
    // The instruction length equals the buffer size, so the buffer has no room for vertices or
    // spare bytes.
    EXPECT_EQ(world->StateBuffers[i]->GetExecuteData().instructionLength, sizes[i]) << i;
  }
}

TEST_F(WorldRenderTest, AmbientFogAndSunGoThroughOneOffBuffers) {
  // Each channel is clamped to 0..255 before packing: 300 becomes FF, -5 becomes 00 and 128 is 80,
  // giving 0xFF0080. The clamped values are also what SceneLightColors keeps.
  ASSERT_EQ(world->SetAmbientLight(300, -5, 128), 1);
  EXPECT_EQ(log.Take(), Lines{"STATELIGHT 2=" + std::to_string(0xFF0080)});
  EXPECT_EQ(SceneLightColors[0], 255);
  EXPECT_EQ(SceneLightColors[1], 0);
  EXPECT_EQ(SceneLightColors[2], 128);

  game.FogColor = 0x808890;
  ASSERT_EQ(world->ApplyFogColor(), 1);
  EXPECT_EQ(log.Take(), Lines{"STATERENDER 34=" + std::to_string(0x808890)});

  game.FogStart = 1000;
  game.FogEnd = 5000;
  // The log prints a float state as the integer with the same bits, so the expected text needs the
  // bit pattern and not a converted value.
  auto bits = [](float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return std::to_string(u);
  };
  ASSERT_EQ(world->ApplyFogRange(), 1);
  // Two instructions share this buffer: 4 + 8 bytes for the fog switch, 4 + 3 * 8 for the three
  // light states and 4 for the exit, 44 in all.
  EXPECT_EQ(log.recording.executes.back().data.instructionLength, 44u);
  EXPECT_EQ(log.Take(), (Lines{"STATERENDER 28=1", "STATELIGHT 4=3 5=" + bits(1000) + " 6=" + bits(5000)}));
  // Fog is still enabled in the game settings, so the mono flag alone turns the switch and the fog
  // mode to 0. The range is sent all the same.
  game.bMono = 1;
  ASSERT_EQ(world->ApplyFogRange(), 1);
  EXPECT_EQ(log.Take(), (Lines{"STATERENDER 28=0", "STATELIGHT 4=0 5=" + bits(1000) + " 6=" + bits(5000)}));

  // The direction is stored reordered: (1, 2, 3) becomes (2, -3, 1), that is the second, the
  // negated third and the first. The sun's colour fills SceneLightColors 3 to 5, after the ambient
  // colour, and is scaled by 1/255 for the light.
  ASSERT_EQ(world->SetSunLight(1, 2, 3, 10, 20, 30), 1);
  EXPECT_EQ(world->SunDirection[0], 2.0f);
  EXPECT_EQ(world->SunDirection[1], -3.0f);
  EXPECT_EQ(world->SunDirection[2], 1.0f);
  EXPECT_EQ(world->SunColor[2], 30);
  EXPECT_EQ(SceneLightColors[3], 10);
  EXPECT_EQ(SceneLightColors[5], 30);
  EXPECT_FLOAT_EQ(world->pSunLight->color.g, 20 / 255.0f);
}

TEST_F(WorldRenderTest, OneOffBufferInsideAnOpenSceneIsReported) {
  // One-off buffers open a scene of their own. With one already open that fails, so the call
  // returns 0 and names the step in its message.
  device.BeginScene();
  testing::internal::CaptureStderr();
  EXPECT_EQ(world->ApplyFogColor(), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Could not begin the scene to set the new fog color."),
            std::string::npos);
  device.EndScene();
}

}  // namespace
