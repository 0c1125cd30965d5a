// The joystick page on a started shell, driven by the button messages the
// joystick poller posts: binding, rebinding, unbinding, the codes the page
// never gets, lighting a bound box, the defaults, the saved file and the
// repeat of a held button.

#include "menus/joystick_page.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "core/game.h"
#include "core/globals.h"
#include "core/page_ids.h"
#include "core/process_ids.h"
#include "menus/menu_page.h"
#include "menus/page_switch.h"
#include "platform/clock.h"
#include "platform/input/event_source.h"
#include "platform/input/input_script.h"
#include "tests/menus/menu_shell_fixture.h"

namespace {

// Runs the joystick page in a live menu shell, with mouse clicks choosing a box and posted
// messages standing for the buttons. A clicked box waits; the next accepted button pattern writes
// that box's command into JoyWork and updates JoyBoxState. JoyWork is a working copy, and confirm
// is what carries it into the game's JoystickMap and the saved file. The joystick is attached
// before the page is entered because entry already decides whether to show that none is there.
constexpr int32_t kButtonsMessage = 4;
// Travels in the upper 16 bits of the message, above the button bits: button pattern 2 with the
// hat centred is sent as 0xFFFF0002.
constexpr uint32_t kHatCentred = 0xFFFF;

class JoystickPageTest : public kelvo_test::MenuShellTest {
 protected:
  // The page's state is global and outlives a test, so it is reset before the shell starts.
  void SetUp() override {
    ResetJoyStickPageState();
    StartMenus({MAIN_MENU_PAGE_ID, DEMO_MAIN_MENU_PAGE_ID, SETUP_MENU_PAGE_ID, JOYSTICK_MENU_PAGE_ID});
    AttachStandInJoystick();
    EnterJoystick();
  }

  // A run with an input script has the stand-in joystick attached; one
  // without has none here.
  static void AttachStandInJoystick() {
    platform::InputScript script;
    std::string error;
    ASSERT_TRUE(platform::ParseInputScript("", script, error)) << error;
    platform::SetInputScript(std::move(script));
  }
  CMenuPage* Joystick() { return FindPage(JOYSTICK_MENU_PAGE_ID); }
  // Goes by way of the setup page so that the joystick page is really entered again, even when it
  // is already the current one.
  void EnterJoystick() {
    LeaveFor(SETUP_MENU_PAGE_ID);
    LeaveFor(JOYSTICK_MENU_PAGE_ID);
    ASSERT_EQ(Game()->CurrentPage, JOYSTICK_MENU_PAGE_ID);
  }
  void ClickBox(int box) { ClickRect(JoyBoxSpot(box)); }
  // One button message as the poller posts it, then long enough a pause
  // that the next press is not a repeat.
  void Press(uint32_t buttons, uint32_t hat = kHatCentred) {
    PostGlobal(CONTROL_MESSAGE_CLASS, kButtonsMessage,
               MessageValue::FromInt(static_cast<int32_t>(buttons | hat << 16)));
    // A pass is 16 ms, so 12 passes make 192 ms, longer than the 150 ms after which a button
    // counts again.
    RunPasses(12);
  }
  // A file that cannot be opened gives an empty vector, which the size check in the saving test
  // catches.
  static std::vector<uint8_t> JoyFile() {
    std::ifstream in("PlayerData/JoyStick.bin", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(JoystickPageTest, EnteringLoadsTheMapAndEnablesTheJoystick) {
  EXPECT_EQ(JoyWork, Game()->JoystickMap);
  EXPECT_EQ(JoyWork, DefaultJoyMap());
  EXPECT_EQ(Game()->bJoystickEnabled, 1);
  EXPECT_EQ(Game()->bJoyMapReload, 0);
  for (int box = 0; box < kJoyBoxes; ++box) {
    // The default map binds eight of the boxes: 0 to 5, 13 and 24.
    const bool bound = box == 0 || box == 24 || box == 1 || box == 13 || (box >= 2 && box <= 5);
    EXPECT_EQ(JoyBoxState[box], bound ? kJoyBound : kJoyUnbound) << box;
  }
}

// The rows cover taking a pattern from another box, moving a command, letting go, and input that
// is ignored. Ignored input leaves the box waiting with the zoom box at 1. Buttons held together
// form a pattern of their own: 1 and 2 give 3, bound apart from either.
TEST_F(JoystickPageTest, BindingCases) {
  struct Case {
    const char* what;
    std::vector<int> clicks;
    std::vector<std::pair<uint32_t, uint32_t>> presses;  // buttons, hat
    // The map is indexed by button pattern and holds the box number plus one, with 0 for no
    // command. Box 3 is command 4, and pattern 2 starts at 25, which is box 24.
    std::vector<std::pair<int, uint8_t>> work;         // pattern, command
    std::vector<std::pair<int, uint8_t>> boxes;        // box, state
    int32_t zoom;
  } cases[] = {
      {"box 3 takes button 2 from box 24", {3}, {{2, kHatCentred}}, {{2, 4}}, {{3, kJoyBound}, {24, kJoyUnbound}}, 0},
      {"a rebound command keeps only its new pattern", {0}, {{4, kHatCentred}},
       {{4, 1}, {1, 0}}, {{0, kJoyBound}, {1, kJoyUnbound}}, 0},
      {"the waiting box clicked again lets go of its command", {5, 5}, {}, {{128, 0}}, {{5, kJoyUnbound}}, 0},
      {"a second box while one waits", {3, 6}, {}, {}, {{3, kJoyWaiting}, {6, kJoyUnbound}}, 1},
      {"the hat off centre", {3}, {{2, 9000}}, {{2, 25}}, {{3, kJoyWaiting}}, 1},
      {"a pattern above 256", {3}, {{512, kHatCentred}}, {{2, 25}}, {{3, kJoyWaiting}}, 1},
      {"two buttons at once", {9}, {{3, kHatCentred}}, {{3, 10}}, {{9, kJoyBound}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetJoyStickPageState();
    // Without this flag, entering would keep the edits of the row before; with it, the working
    // copy is loaded again from the game's map.
    Game()->bJoyMapReload = 1;
    EnterJoystick();
    for (int box : c.clicks) ClickBox(box);
    for (auto [buttons, hat] : c.presses) Press(buttons, hat);
    for (auto [pattern, command] : c.work) EXPECT_EQ(JoyWork[size_t(pattern)], command) << pattern;
    for (auto [box, state] : c.boxes) EXPECT_EQ(JoyBoxState[size_t(box)], state) << box;
    EXPECT_EQ(CMenuPage::GetItemState(Joystick(), "zoom_box"), c.zoom);
    EXPECT_EQ(Game()->JoystickMap, DefaultJoyMap()) << "only the working copy";
  }
}

TEST_F(JoystickPageTest, WithoutAJoystickThePageSaysSoAndNoBoxWaits) {
  platform::ResetEventSource();  // no script: no stand-in joystick
  LeaveFor(SETUP_MENU_PAGE_ID);
  LeaveFor(JOYSTICK_MENU_PAGE_ID);
  EXPECT_EQ(CMenuPage::GetItemState(Joystick(), "zoom_box"), 2) << "no joystick attached, on entry";
  ClickBox(7);
  EXPECT_EQ(JoyBoxState[7], kJoyUnbound) << "no box waits for a button that cannot come";
  EXPECT_EQ(CMenuPage::GetItemState(Joystick(), "zoom_box"), 2);

  // The page is not entered again here, so the click itself has to look for a joystick.
  AttachStandInJoystick();
  ClickBox(7);
  EXPECT_EQ(JoyBoxState[7], kJoyWaiting) << "a joystick attached later is used";
  EXPECT_EQ(CMenuPage::GetItemState(Joystick(), "zoom_box"), 1);
}

// Pattern 1 belongs to box 0 by default. The first press lights it, the second puts it out, and
// JoyLitBox is -1 when no box is lit.
TEST_F(JoystickPageTest, APatternWithNoBoxWaitingLightsItsBoxAndAgainUnlightsIt) {
  Press(1);
  EXPECT_EQ(JoyLitBox, 0);
  EXPECT_EQ(CMenuPage::GetItemState(Joystick(), "box0"), 1);
  Press(1);
  EXPECT_EQ(JoyLitBox, -1);
  EXPECT_EQ(CMenuPage::GetItemState(Joystick(), "box0"), 2);
  Press(256);
  EXPECT_EQ(JoyLitBox, -1) << "a pattern without a command";
}

// Repeats fall on frame boundaries: if 150 ms is rounded up to 160, toggles come at 0, 160, 320
// and 480 ms, making four; exact steps of 150 would reach 600 ms and make five.
TEST_F(JoystickPageTest, AHeldButtonTogglesEvery150Milliseconds) {
  int toggles = 0;
  int32_t lit = JoyLitBox;
  for (int pass = 0; pass < 40; ++pass) {  // 640 ms, one button message a frame
    PostGlobal(CONTROL_MESSAGE_CLASS, kButtonsMessage,
               MessageValue::FromInt(static_cast<int32_t>(1 | kHatCentred << 16)));
    RunPasses(1);
    if (JoyLitBox != lit) ++toggles;
    lit = JoyLitBox;
  }
  EXPECT_GE(toggles, 4);
  EXPECT_LE(toggles, 5);
}

TEST_F(JoystickPageTest, DefaultsThenPreviousLeaveTheMapAndTheFileAlone) {
  ClickBox(0);
  // Moves command 1 to pattern 128, which the default map gives to box 5, so the saved map differs
  // from the default.
  Press(128);
  ASSERT_EQ(JoyWork[128], 1);
  ClickRect(kJoyConfirmSpot);
  // Confirm takes some passes to leave the page. The limit of 60 makes a page that never leaves
  // fail the next check rather than hang.
  for (int pass = 0; pass < 60 && Game()->CurrentPage == JOYSTICK_MENU_PAGE_ID; ++pass) RunPasses(1);
  EXPECT_EQ(Game()->CurrentPage, SETUP_MENU_PAGE_ID);
  EXPECT_EQ(Game()->bJoystickEnabled, 0);
  const std::vector<uint8_t> file = JoyFile();
  ASSERT_EQ(file.size(), 257u) << "confirm writes 257 bytes";
  // The file is the map itself, one byte for each pattern from 0 to 256.
  EXPECT_EQ(std::vector<uint8_t>(JoyWork.begin(), JoyWork.end()), file);
  EXPECT_EQ(Game()->JoystickMap, JoyWork);

  LeaveFor(JOYSTICK_MENU_PAGE_ID);
  // Default replaces the working copy alone. Since "previous" saves nothing, the file and the
  // game's map still hold command 1 at pattern 128.
  ClickRect(kJoyDefaultSpot);
  EXPECT_EQ(JoyWork, DefaultJoyMap());
  ClickRect(kJoyPreviousSpot);
  EXPECT_EQ(Game()->CurrentPage, SETUP_MENU_PAGE_ID);
  EXPECT_EQ(JoyFile(), file);
  EXPECT_EQ(Game()->JoystickMap[128], 1);
  LeaveFor(JOYSTICK_MENU_PAGE_ID);
  EXPECT_EQ(JoyWork, DefaultJoyMap()) << "the unsaved edit waits for the next visit";
  ClickRect(kJoyMainSpot);
  EXPECT_EQ(Game()->CurrentPage, DEMO_MAIN_MENU_PAGE_ID);
}

}  // namespace
