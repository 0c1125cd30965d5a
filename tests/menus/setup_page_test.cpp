// The set-up page on a started shell: boxes by the device's capabilities,
// the sliders' edges, the texture values off their grid, the file that
// "confirm" writes and the volume messages of the previews and the ways out.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/page_ids.h"
#include "core/process_ids.h"
#include "core/sound_control_messages.h"
#include "core/sound_ids.h"
#include "menus/menu_page.h"
#include "menus/page_switch.h"
#include "menus/settings_files.h"
#include "menus/setup_layout.h"
#include "platform/clock.h"
#include "render/framework/render_context.h"
#include "tests/menus/menu_shell_fixture.h"

namespace {

using kelvo_test::ShellProcess;

constexpr uint32_t kFogCap = 0x80;
constexpr uint32_t kAlpha = 0x4;
constexpr uint32_t kLinear = 0x2;

struct Capabilities {
  bool fog, alpha, linear, hardwareZ, has4444;
};

class SetupPageTest : public kelvo_test::MenuShellTest {
 protected:
  void SetUp() override {
    StartMenus(
        {MAIN_MENU_PAGE_ID, DEMO_MAIN_MENU_PAGE_ID, START_CAREER_PAGE_ID, SETUP_MENU_PAGE_ID, JOYSTICK_MENU_PAGE_ID});
    // Two listeners added to the running shell, one for each message class, so that volume
    // messages and click cues can be counted separately.
    sounds_ = new ShellProcess(40, SOUND_CONTROL_MESSAGE_CLASS, nullptr, "sounds");
    cues_ = new ShellProcess(41, SOUND_CUE_MESSAGE_CLASS, nullptr, "cues");
  }

  CMenuPage* SetupPage() { return FindPage(SETUP_MENU_PAGE_ID); }
  // Writes straight into the shared render context, so the answer holds for later visits to the
  // page until the next call. A hardware depth buffer needs both the flag and a depth, so the two
  // are set together.
  void Allow(const Capabilities& c) {
    RenderContext& context = *pRenderContext;
    context.DeviceDesc.dwTriRasterCaps = c.fog ? kFogCap : 0;
    context.DeviceDesc.dwTriTextureCaps = c.alpha ? kAlpha : 0;
    context.DeviceDesc.dwTriTextureFilterCaps = c.linear ? kLinear : 0;
    context.bHardware = c.hardwareZ;
    context.DeviceDesc.dwDeviceZBufferBitDepth = c.hardwareZ ? 16 : 0;
    context.bHas4444 = c.has4444;
  }
  // Leaves the current page for the set-up page, from page 7.
  void EnterSetupPage() {
    // Goes by way of the career page so that this is the page "confirm" and "previous" return to.
    // The messages posted on entering are dropped at the end, which leaves only those caused by
    // the test's own clicks.
    LeaveFor(START_CAREER_PAGE_ID);
    LeaveFor(SETUP_MENU_PAGE_ID);
    ASSERT_EQ(Game()->CurrentPage, SETUP_MENU_PAGE_ID);
    sounds_->Inbox.clear();
  }
  int32_t Box(int n) { return CMenuPage::GetItemState(SetupPage(), ("box" + std::to_string(n)).c_str()); }
  // The position index of the knob's item, 0 at the lowest value and 10 at the highest.
  int32_t Knob(int k) { return SetupPage()->PosIndex[CMenuPage::FindItem(SetupPage(), ("slide" + std::to_string(k)).c_str())]; }
  int32_t Bar(int k) { return CMenuPage::GetItemState(SetupPage(), ("slide_bar" + std::to_string(k)).c_str()); }
  // The volume messages (class 0x800) since the page was entered: id, value.
  std::vector<std::pair<int32_t, int32_t>> VolumeMessages() {
    // Unlike Clicks, this leaves the inbox as it is. A test that wants only newer messages has to
    // clear it first.
    std::vector<std::pair<int32_t, int32_t>> found;
    for (const ProcessMsg& msg : sounds_->Inbox) found.emplace_back(msg.MsgId, msg.Value1);
    return found;
  }
  static std::vector<uint8_t> SetupFile() {
    std::ifstream in("PlayerData/SetupVars.bin", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }

  // Single clicks (sound cue 3) since the last call.
  int Clicks() {
    int clicks = 0;
    // The comparison adds 1 for each click cue, and other cues are passed over. The inbox is
    // emptied afterwards, so an early call can also be used just to discard old cues.
    for (const ProcessMsg& msg : cues_->Inbox) clicks += SoundOfNumber(msg.MsgId) == kClickSound;
    cues_->Inbox.clear();
    return clicks;
  }

  ShellProcess* sounds_ = nullptr;
  ShellProcess* cues_ = nullptr;
};

TEST_F(SetupPageTest, BoxesSwitchOnOnlyWhereTheDeviceAllows) {
  // Each gated box is tried with everything except its own capability, which must refuse it, and
  // boxes 2, 5, 6 and 7 also with nothing else, which must be enough. Switching off needs no
  // capability: box 2 goes from 1 to 0 with none at all. Boxes 1, 3 and 4 work on any device.
  struct Case {
    Capabilities allowed;
    int box;
    int32_t before;
    SetupVar setting;
    int32_t after;
  } cases[] = {
      {{false, true, true, true, true}, 2, 0, kFog, 0},        {{true, false, false, false, false}, 2, 0, kFog, 1},
      {{false, false, false, false, false}, 2, 1, kFog, 0},    {{false, false, false, false, false}, 1, 0, kSkyDetail, 1},
      {{false, false, false, false, false}, 3, 1, kGouraud, 0}, {{false, false, false, false, false}, 4, 0, kRudderAxis, 1},
      {{true, true, true, false, true}, 5, 0, kZBuffer, 0},    {{false, false, false, true, false}, 5, 0, kZBuffer, 1},
      {{true, true, false, true, true}, 6, 0, kBilinear, 0},   {{false, false, true, false, false}, 6, 0, kBilinear, 1},
      {{true, false, true, true, true}, 7, 0, kTransparency, 0}, {{false, true, false, false, false}, 7, 0, kTransparency, 1},
      {{true, true, true, true, false}, 8, 0, kAlphaTextures, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("box " + std::to_string(c.box) + " from " + std::to_string(c.before));
    Allow(c.allowed);
    EnterSetupPage();
    // Set after entering, because entering fills Settings from the live values and would overwrite
    // it. The item's state is set along with it, where 2 is the picture of a box that is on.
    Game()->Settings[c.setting] = c.before;
    CMenuPage::SetItemState(SetupPage(), ("box" + std::to_string(c.box)).c_str(), c.before ? 2 : 0);
    // Discards the cues from entering the page, so that only the click below is counted.
    Clicks();
    ClickRect(SetupBoxSpot(c.box));
    EXPECT_EQ(Clicks(), 1) << "a refused box still clicks";
    EXPECT_EQ(Game()->Settings[c.setting], c.after);
    EXPECT_EQ(Box(c.box), c.after ? 2 : 0);
  }
}

TEST_F(SetupPageTest, BoxEightFollowsBoxSeven) {
  Allow({true, true, true, true, true});
  EnterSetupPage();
  Game()->Settings[kTransparency] = 0;
  Game()->Settings[kAlphaTextures] = 0;
  ClickRect(SetupBoxSpot(8));
  EXPECT_EQ(Game()->Settings[kAlphaTextures], 0) << "not while box 7 is off";
  ClickRect(SetupBoxSpot(7));
  ClickRect(SetupBoxSpot(8));
  EXPECT_EQ(Box(8), 2);
  // Switching box 7 off takes box 8 with it, in the setting as well as in the picture, so alpha
  // textures are never left on without transparency.
  ClickRect(SetupBoxSpot(7));
  EXPECT_EQ(Game()->Settings[kTransparency], 0);
  EXPECT_EQ(Game()->Settings[kAlphaTextures], 0);
  EXPECT_EQ(Box(7), 0);
  EXPECT_EQ(Box(8), 0);
}

TEST_F(SetupPageTest, SlidersStopAtTheirEdges) {
  // A volume step is 300 between -3000 and 0, a texture step 13200. A step past an edge stops on
  // it: -2900 down gives -3200, held at -3000. The knob is the number of steps above the lowest
  // value, so 158400 down is 145200, and (145200 - 26400) / 13200 = 9. Between two positions,
  // -1550 up is -1250, which is 5.83 steps above the bottom and shows at knob 6.
  struct Case {
    SetupVar setting;
    int32_t before;
    bool up;
    int slider;
    int32_t after, knob;
  } cases[] = {
      {kEffectsVolume, -3000, false, 0, -3000, 0}, {kEffectsVolume, -3000, true, 0, -2700, 1},
      {kEffectsVolume, 0, true, 0, 0, 10},         {kVoiceVolume, -300, true, 1, 0, 10},
      {kVoiceVolume, -100, true, 1, 0, 10},        {kVoiceVolume, -2900, false, 1, -3000, 0},
      {kEffectsVolume, -1550, true, 0, -1250, 6},  {kTextureDistance, 132000, true, 2, 132000, 10},
      {kTextureDistance, 0, false, 2, 0, 0},       {kTextureDistance, 0, true, 2, 13200, 1},
      {kTextureDetail, 26400, false, 3, 26400, 0}, {kTextureDetail, 158400, true, 3, 158400, 10},
      {kTextureDetail, 158400, false, 3, 145200, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.setting) + " from " + std::to_string(c.before) + (c.up ? " up" : " down"));
    EnterSetupPage();
    Game()->Settings[c.setting] = c.before;
    ClickRect(c.up ? SlideUpSpot(c.slider) : SlideDownSpot(c.slider));
    EXPECT_EQ(Game()->Settings[c.setting], c.after);
    // Writing the setting directly does not move the knob; only a step that changes the value
    // does. At an edge nothing changes, so the knob may still show the value from entering.
    if (c.after != c.before) { EXPECT_EQ(Knob(c.slider), c.knob); }
  }
}

TEST_F(SetupPageTest, AVolumeStepLightsOrSilencesItsBar) {
  // The live volume is set before entering, since the page takes its first picture from the live
  // values.
  Game()->SoundVolumes[0] = -3000;
  EnterSetupPage();
  EXPECT_EQ(Bar(0), 0) << "a silent volume";
  EXPECT_EQ(Knob(0), 0);
  ClickRect(SlideUpSpot(0));
  EXPECT_EQ(Bar(0), 1);
  EXPECT_EQ(Knob(0), 1);
  ClickRect(SlideDownSpot(0));
  EXPECT_EQ(Bar(0), 0);
  EXPECT_EQ(Game()->Settings[kEffectsVolume], -3000);
}

TEST_F(SetupPageTest, WithoutSoundTheVolumeKnobsHideAndTheArrowsRest) {
  // Has to be off before entering, as the knobs are hidden while the page is being set up.
  Game()->bSoundOn = 0;
  EnterSetupPage();
  const int32_t volume = Game()->Settings[kEffectsVolume];
  ClickRect(SlideUpSpot(0));
  ClickRect(SlideDownSpot(1));
  EXPECT_EQ(Game()->Settings[kEffectsVolume], volume);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(Bar(k), 0);
    // Layer 0 hides an item. The texture slider's knob checked below stays on layer 1, as it does
    // not depend on sound.
    EXPECT_EQ(SetupPage()->ItemLayer[CMenuPage::FindItem(SetupPage(), ("slide" + std::to_string(k)).c_str())], 0);
  }
  EXPECT_EQ(SetupPage()->ItemLayer[CMenuPage::FindItem(SetupPage(), "slide2")], 1);
}

TEST_F(SetupPageTest, ATextureValueOffItsGridIsReportedAndShownAtTheFirstKnob) {
  // The grid runs from 26400 in steps of 13200, and 100000 lies 5.57 steps up, between two knob
  // positions.
  Game()->DetailDistance = 100000;
  // The value is reported while the page is being entered, so the capture has to start before
  // that.
  testing::internal::CaptureStderr();
  EnterSetupPage();
  std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("Invalid texture detail"), std::string::npos) << report;
  EXPECT_EQ(Knob(3), 0);
  testing::internal::CaptureStderr();
  ClickRect(SlideUpSpot(3));
  report = testing::internal::GetCapturedStderr();
  // The step is added to the value as it is, 100000 + 13200, without first moving it onto the
  // grid. The result is off the grid too and is reported again.
  EXPECT_EQ(Game()->Settings[kTextureDetail], 113200) << "steps of 13200 off the grid";
  EXPECT_NE(report.find("Invalid texture detail"), std::string::npos);
}

TEST_F(SetupPageTest, ConfirmSavesTheSettingsAndReturns) {
  EnterSetupPage();
  ClickRect(SetupBoxSpot(4));
  ClickRect(SlideUpSpot(2));
  // Copied before confirming, so the file and the live values are compared with what was on the
  // page at the click.
  const SetupVarArray staging = Game()->Settings;
  ClickRect(kConfirmSpot);
  // Leaving takes several passes. The loop ends as soon as the page has changed, and the limit
  // keeps a page that never leaves from hanging the test.
  for (int pass = 0; pass < 60 && Game()->CurrentPage == SETUP_MENU_PAGE_ID; ++pass) RunPasses(1);
  EXPECT_EQ(Game()->CurrentPage, START_CAREER_PAGE_ID);
  EXPECT_EQ(SetupFile(), EncodeSetupVars(staging));
  EXPECT_EQ(Game()->bRudderAxis, staging[kRudderAxis]) << "live";
  EXPECT_EQ(Game()->TextureDistance, staging[kTextureDistance]);
}

TEST_F(SetupPageTest, PreviousAfterPreviewsPostsTheLiveVolumesAgain) {
  Game()->SoundVolumes[0] = -1500;
  Game()->SoundVolumes[1] = -1200;
  Game()->SoundVolumes[2] = -900;
  const std::vector<uint8_t> file = SetupFile();
  LeaveFor(START_CAREER_PAGE_ID);
  // Cleared between the two page changes. EnterSetupPage is not used here because it would drop
  // the very messages posted on entering that are checked next.
  sounds_->Inbox.clear();
  LeaveFor(SETUP_MENU_PAGE_ID);
  // All three previews use the effects message, whichever volume they carry; only the values tell
  // the sliders and the music apart.
  const std::vector<std::pair<int32_t, int32_t>> entered = {
      {kSoundEffectsOn, -1500}, {kSoundEffectsOn, -1200}, {kSoundEffectsOn, -900}};
  EXPECT_EQ(VolumeMessages(), entered) << "each slider's preview, then the music";
  sounds_->Inbox.clear();
  ClickRect(SlideUpSpot(0));
  ClickRect(SlideUpSpot(1));
  ClickRect(kPreviousSpot);
  // The two clicks preview -1500 + 300 and -1200 + 300. Going back then posts the live values
  // again, so the effects and voices return to -1500 and -1200, this time each with its own
  // message. The music was not changed and gets none.
  const std::vector<std::pair<int32_t, int32_t>> previews = {
      {kSoundEffectsOn, -1200}, {kSoundEffectsOn, -900}, {kSoundEffectsOn, -1500}, {kSoundVoicesOn, -1200}};
  EXPECT_EQ(VolumeMessages(), previews);
  EXPECT_EQ(Game()->CurrentPage, START_CAREER_PAGE_ID);
  EXPECT_EQ(Game()->SoundVolumes[0], -1500) << "the staging changes are dropped";
  EXPECT_EQ(SetupFile(), file);
}

TEST_F(SetupPageTest, MainJoystickAndTheConfirmSpotsHover) {
  EnterSetupPage();
  ClickRect(kMainSpot);
  EXPECT_EQ(Game()->CurrentPage, DEMO_MAIN_MENU_PAGE_ID) << "always the demo main menu";
  EnterSetupPage();
  // Changes a setting, so the file on disk can match the staging only if leaving for the joystick
  // page really saved it.
  ClickRect(SetupBoxSpot(1));
  const SetupVarArray staging = Game()->Settings;
  ClickRect(kJoystickSpot);
  // The button lights at once while the page change still needs more passes, so this is checked
  // before they run.
  EXPECT_EQ(CMenuPage::GetItemState(SetupPage(), "joystick"), 1);
  RunPasses(10);
  EXPECT_EQ(Game()->CurrentPage, JOYSTICK_MENU_PAGE_ID);
  EXPECT_EQ(SetupFile(), EncodeSetupVars(staging)) << "saved on the way to the joystick page";

  EnterSetupPage();
  // Moves the mouse over the confirm spot without a click. The second move, over the previous
  // spot, shows that hovering does work elsewhere on the page, so the first result is not just a
  // lost message.
  platform::PostWindowMessage({platform::WM_MOUSEMOVE, 0, platform::MakeMouseLParam(400, 400)});
  RunPasses(3);
  EXPECT_EQ(CMenuPage::GetItemState(SetupPage(), "confirm"), 0) << "the confirm spot's hover is ignored";
  platform::PostWindowMessage({platform::WM_MOUSEMOVE, 0, platform::MakeMouseLParam(150, 410)});
  RunPasses(3);
  EXPECT_EQ(CMenuPage::GetItemState(SetupPage(), "previous"), 1);
}

}  // namespace
