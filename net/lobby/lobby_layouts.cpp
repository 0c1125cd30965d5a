/*
 * Builds the constant tables that place, name and label the controls of the two lobby pages, and
 * fills a page record from them. Grid helpers turn columns and rows into points and areas; item
 * tables join these with labels and frame places in the art; spot tables list the click areas and
 * their sub-pages. kLayouts ties each page's tables together, and DefineLobbyPage applies one,
 * then sets the aircraft frames and visibility itself. Names, frame order and spot indices link
 * the tables, so a change in one must be followed in the others.
 */
#include "net/lobby/lobby_layouts.h"

#include <cstring>

#include "core/page_ids.h"
#include "menus/menu_page.h"

namespace {

constexpr int32_t kGridLeft = 4;
constexpr int32_t kGridTop = 56;
constexpr int32_t kChatLineHeight = 24;

// Top left corner of a grid cell on the screen: cell (0, 0) is at x 4, y 56, and each step adds
// one cell width or height.
constexpr LayoutPoint P(int32_t column, int32_t row) {
  return {kGridLeft + column * kCellWidth, kGridTop + row * kCellHeight};
}
constexpr LayoutRect Cell(int32_t column, int32_t row) {
  const LayoutPoint p = P(column, row);
  return {p.x, p.y, p.x + kButtonWidth, p.y + kButtonHeight};
}
// The frames of a sub-page 1 item, stacked in surface 1 below the sub-page's
// picture: one column of frames per `column`, from frame row `row`.
constexpr SurfaceFrames SetUpFrames(int32_t column, int32_t row) {
  // The gap of 8 puts frame row 0 at y 416, below the 408 rows of the picture. Rows count single
  // frames, not items: an item with three frames uses three rows, and the next item in that column
  // must start after them.
  const int32_t top = kSetUpPictureHeight + 8 + row * kButtonHeight;
  return {kSetUpSurface, 1, {column * kCellWidth, top, column * kCellWidth + kButtonWidth, top + kButtonHeight}};
}
constexpr SurfaceFrames ChatFrames(int32_t surface, int32_t line) {
  return {surface, 1, {0, line * kChatLineHeight, kChatWindow.right, (line + 1) * kChatLineHeight}};
}

constexpr LayoutPoint kMainAt[] = {{4, 416}};
constexpr LayoutRect kMainRect = {4, 416, 4 + kButtonWidth, 416 + kButtonHeight};
// The screen places step by the same 24 rows as the frames, so the three lines together fill
// kChatRect, 504 wide and 72 high.
constexpr LayoutPoint kChatAt[kChatLines][1] = {{{132, 408}}, {{132, 432}}, {{132, 456}}};
constexpr LayoutRect kChatRect = {132, 408, 636, 480};
constexpr LayoutPoint kOrigin[] = {{0, 0}};
constexpr LayoutPoint kYourPictureAt[] = {{4, 184}};
constexpr LayoutPoint kEnemyPictureAt[] = {{388, 184}};

// Screen places of the items.
constexpr LayoutPoint kReadyAt[] = {P(4, 7)};
// Many cells are used once per sub-page: (0, 3) holds the skill item on the set-up and the
// previous-aircraft button on the flights. Items of the two sub-pages must therefore not be
// visible together.
constexpr LayoutPoint kSetUpSwitchAt[] = {P(4, 10)};
constexpr LayoutPoint kFlightsSwitchAt[] = {P(4, 9)};
constexpr LayoutPoint kAreaPictureAt[] = {P(2, 3)};
constexpr LayoutPoint kAreaButtonsAt[] = {P(0, 4), P(1, 4), P(2, 4)};
// Indexed by who (own side, other player, computer), then by kind (fuel, ammo, damage): the cell
// is column kind + 1, row who. The other player's damage, [1][2], is thus at P(3, 1).
constexpr LayoutPoint kLimitAt[3][3][1] = {{{P(1, 0)}, {P(2, 0)}, {P(3, 0)}},
                                           {{P(1, 1)}, {P(2, 1)}, {P(3, 1)}},
                                           {{P(1, 2)}, {P(2, 2)}, {P(3, 2)}}};
// The same cells as kLimitAt, each given twice, so that position 0 and position 1 draw at one
// place.
constexpr LayoutPoint kLampAt[3][3][2] = {{{P(1, 0), P(1, 0)}, {P(2, 0), P(2, 0)}, {P(3, 0), P(3, 0)}},
                                          {{P(1, 1), P(1, 1)}, {P(2, 1), P(2, 1)}, {P(3, 1), P(3, 1)}},
                                          {{P(1, 2), P(1, 2)}, {P(2, 2), P(2, 2)}, {P(3, 2), P(3, 2)}}};
constexpr LayoutPoint kSkillAt[] = {P(0, 3)};
constexpr LayoutPoint kCloudsAt[] = {P(0, 6), P(1, 6), P(2, 6), P(3, 6), P(4, 6)};
constexpr LayoutPoint kOwnAltitudeAt[] = {P(0, 7), P(1, 7), P(2, 7), P(3, 7)};
// Neither page has a set-up spot on this row: a player sees the other's start height here but
// cannot click to change it.
constexpr LayoutPoint kPeerAltitudeAt[] = {P(0, 8), P(1, 8), P(2, 8), P(3, 8)};
constexpr LayoutPoint kSeparationAt[] = {P(0, 9), P(1, 9), P(2, 9), P(3, 9)};
constexpr LayoutPoint kTimeAt[] = {P(1, 3)};
constexpr LayoutPoint kSkyAt[] = {P(3, 3)};
constexpr LayoutPoint kPrevAt[] = {P(0, 3)};
constexpr LayoutPoint kNextAt[] = {P(1, 3)};
constexpr LayoutPoint kListAt[] = {P(2, 3)};
constexpr LayoutPoint kViewYourAt[] = {P(0, 1), P(1, 1), P(2, 1), P(3, 1)};
constexpr LayoutPoint kViewEnemyAt[] = {P(0, 8), P(1, 8), P(2, 8), P(3, 8)};
constexpr LayoutPoint kKnobAt[] = {P(0, 0)};
constexpr LayoutPoint kEnemyCountAt[] = {P(0, 2), P(1, 2), P(2, 2), P(3, 2)};
// The formation buttons of places 1..4 lie in the order 2, 1, 3, 4.
constexpr LayoutPoint kFormationAt[] = {P(1, 9), P(0, 9), P(2, 9), P(3, 9)};
constexpr LayoutPoint kYourFormAt[] = {P(1, 0)};
constexpr LayoutPoint kEnemyFormAt[] = {P(3, 0)};
constexpr LayoutPoint kEnemyReadyAt[] = {P(4, 0)};
constexpr LayoutPoint kStandByAt[] = {P(4, 2)};
constexpr LayoutPoint kYourFlyAt[] = {P(2, 0)};

constexpr const char* kOffOn[] = {"off", "ON"};
constexpr const char* kReadyLabels[] = {"ready", "ready", "ready", "ready", "ready", "ready", "READY"};
constexpr const char* kSwitchLabels[] = {"flights >", "flights >"};
constexpr const char* kBackLabels[] = {"< set-up", "< set-up"};
constexpr const char* kAreaLabels[] = {"over land", "on the coast", "over the ocean"};
constexpr const char* kAreaButtonLabels[] = {"land", "coast", "ocean"};
// Indexed by who and kind like kLimitAt, then by frame: frame 0 is the limit in force, frame 1 the
// limit lifted.
constexpr const char* kLimitLabels[3][3][2] = {
    {{"fuel", "fuel: no limit"}, {"ammo", "ammo: no limit"}, {"damage", "no damage"}},
    {{"fuel", "fuel: no limit"}, {"ammo", "ammo: no limit"}, {"damage", "no damage"}},
    {{"fuel", "fuel: no limit"}, {"ammo", "ammo: no limit"}, {"damage", "no damage"}}};
constexpr const char* kSkillLabels[] = {"skill 1", "skill 2", "skill 3", "cpu skill 4"};
constexpr const char* kCloudLabels[] = {"clear", "cloud 1K", "cloud 3K", "cloud 6K", "cloud 10K"};
constexpr const char* kAltitudeLabels[] = {"10,000 ft", "20,000 ft", "30,000 ft", "40,000 ft"};
constexpr const char* kPeerAltitudeLabels[] = {"foe 10K", "foe 20K", "foe 30K", "foe 40K"};
constexpr const char* kSeparationLabels[] = {"1 nm", "5 nm", "10 nm", "20 nm"};
constexpr const char* kTimeLabels[] = {"day", "dusk", "dawn", "night"};
// Three groups of five, each in the order of kCloudLabels, so frame = 5 * group + cloud: dusk with
// cloud 3K is 5 * 1 + 2 = 7. The groups do not follow kTimeLabels: dawn has none of its own, so
// night, entry 3 there, starts at frame 10 and not 15.
constexpr const char* kSkyLabels[] = {"sky: day",    "day 1K",  "day 3K",  "day 6K",  "day 10K",
                                      "sky: dusk",   "dusk 1K", "dusk 3K", "dusk 6K", "dusk 10K",
                                      "sky: night",  "night 1K", "night 3K", "night 6K", "night 10K"};
constexpr const char* kPrevLabels[] = {"< aircraft", "< aircraft"};
constexpr const char* kNextLabels[] = {"aircraft >", "aircraft >"};
constexpr const char* kListLabels[] = {"list", "list"};
constexpr const char* kPlaceLabels[] = {"place 1", "place 2", "place 3", "place 4"};
constexpr const char* kFlightLabels[] = {"flight of 1", "flight of 2", "flight of 3", "flight of 4"};
constexpr const char* kEnemyFlightLabels[] = {"foe: 1", "foe: 2", "foe: 3", "foe: 4"};
constexpr const char* kFormLabels[] = {"in place 1", "in place 2", "in place 3", "in place 4"};
constexpr const char* kEnemyFormLabels[] = {"foe place 1", "foe place 2", "foe place 3", "foe place 4"};
constexpr const char* kEnemyReadyLabels[] = {"foe waits", "FOE READY"};
constexpr const char* kStandByLabels[] = {"go", "stand by"};
constexpr const char* kYourFlyLabels[] = {"you wait", "YOU FLY"};
constexpr const char* kMainLabels[] = {"main", "main"};
constexpr const char* kNoLabels[] = {""};

// Drawn at the origin, the picture ends at row 408, which leaves the chat window and the main
// button uncovered.
constexpr SurfaceFrames kSetUpPicture = {kSetUpSurface, 1, {0, 0, kVisiblePageWidth, kSetUpPictureHeight}};
// Gives the first picture's rectangle only; DefineLobbyPage places each frame, as the pictures lie
// on a grid and not in one column.
constexpr SurfaceFrames kAircraftFrames = {kAircraftSurface, 0, {0, 0, kPlanePictureWidth, kPlanePictureHeight}};

// The 44 items of a lobby page; the names of the set-up picture, the ready
// switch and the limit items are the page's own.
struct LobbyNames {
  const char* Ready;
  const char* SetUp;
  const char* Limits[3][3];
};

// The host's limits are toggles and the join page's are lights, since only the host page has spots
// that change them.
constexpr LobbyNames kHostNames = {"Im ready sw", "host 1",
                                   {{"ur_fuel_tog", "ur_ammo_tog", "ur_damage_tog"},
                                    {"enemy_fuel_tog", "enemy_ammo_tog", "enemy_damage_tog"},
                                    {"cmp_fuel_tog", "cmp_ammo_tog", "cmp_damage_tog"}}};
constexpr LobbyNames kJoinNames = {"confirm", "join 1",
                                   {{"ur_fuel_lite", "ur_ammo_lite", "ur_damage_lite"},
                                    {"enemy_fuel_lite", "enemy_ammo_lite", "enemy_damage_lite"},
                                    {"cmp_fuel_lite", "cmp_ammo_lite", "cmp_damage_lite"}}};

// The join page's lamps stand at one place with two positions (off, on).
template <bool Join>
constexpr FrontEndItem LimitItem(const LobbyNames& names, int32_t who, int32_t kind) {
  // The arrays hold two points and one, so both become spans to give the conditional a single
  // type; the arrays are static, so the spans stay valid. Each limit takes two frame rows: the
  // other player's damage (who 1, kind 2) starts at row 2 * (3 + 2) = 10 of column 1, and the nine
  // limits fill rows 0 to 17.
  return {names.Limits[who][kind], 2, Join ? std::span<const LayoutPoint>(kLampAt[who][kind])
                                           : std::span<const LayoutPoint>(kLimitAt[who][kind]),
          0, 0, kLimitLabels[who][kind], 0, SetUpFrames(1, 2 * (3 * who + kind))};
}

// Both pages have the same items in the same order, so an item has one index on both. Frame rows
// within a set-up column follow on without overlap, and later ones must move when an item gains a
// frame. Column 0 runs: switch 0 to 1, area pictures 2 to 4, area buttons 5 to 7, skill 8 to 11,
// clouds 12 to 16. Each blank chat item shares its place with a text line, so that clean art can
// cover the text.
template <bool Join>
constexpr FrontEndItem kLobbyItems[] = {
    {Join ? kJoinNames.Ready : kHostNames.Ready, 7, kReadyAt, 0, 100, kReadyLabels},
    {"main", 2, kMainAt, 1, 0, kMainLabels},
    {Join ? kJoinNames.SetUp : kHostNames.SetUp, 1, kOrigin, 0, 0, kNoLabels, 0, kSetUpPicture},
    {"pg 1 sw btn", 2, kSetUpSwitchAt, Join ? 1 : 0, Join ? 0 : 2400, kSwitchLabels, 0, SetUpFrames(0, 0)},
    {"combat area pics", 3, kAreaPictureAt, 0, 0, kAreaLabels, kEveryFrameLit, SetUpFrames(0, 2)},
    {"combat area but", 3, kAreaButtonsAt, Join ? 1 : 0, 0, kAreaButtonLabels, kEveryFrameLit, SetUpFrames(0, 5)},
    LimitItem<Join>(Join ? kJoinNames : kHostNames, 0, 0),
    LimitItem<Join>(Join ? kJoinNames : kHostNames, 0, 1),
    LimitItem<Join>(Join ? kJoinNames : kHostNames, 0, 2),
    LimitItem<Join>(Join ? kJoinNames : kHostNames, 1, 0),
    LimitItem<Join>(Join ? kJoinNames : kHostNames, 1, 1),
    LimitItem<Join>(Join ? kJoinNames : kHostNames, 1, 2),
    LimitItem<Join>(Join ? kJoinNames : kHostNames, 2, 0),
    LimitItem<Join>(Join ? kJoinNames : kHostNames, 2, 1),
    LimitItem<Join>(Join ? kJoinNames : kHostNames, 2, 2),
    {"cmp_skill", 4, kSkillAt, 0, 0, kSkillLabels, kEveryFrameLit, SetUpFrames(0, 8)},
    {"cloud elv", 5, kCloudsAt, 0, 0, kCloudLabels, kEveryFrameLit, SetUpFrames(0, 12)},
    {"ur start alt", 4, kOwnAltitudeAt, 0, 0, kAltitudeLabels, kEveryFrameLit, SetUpFrames(2, 0)},
    {"enemy start alt", 4, kPeerAltitudeAt, 0, 0, kPeerAltitudeLabels, kEveryFrameLit, SetUpFrames(2, 4)},
    {"start sep", 4, kSeparationAt, 0, 0, kSeparationLabels, kEveryFrameLit, SetUpFrames(2, 8)},
    {"tod sw", 4, kTimeAt, 0, 0, kTimeLabels, kEveryFrameLit, SetUpFrames(2, 12)},
    {"vis pics", 15, kSkyAt, 0, 0, kSkyLabels, kEveryFrameLit, SetUpFrames(3, 0)},
    {"pg 2 sw btn", 2, kFlightsSwitchAt, 0, 0, kBackLabels},
    {"prev ac", 2, kPrevAt, 0, 0, kPrevLabels},
    {"next ac", 2, kNextAt, 0, 0, kNextLabels},
    {"list ac", 2, kListAt, 0, 0, kListLabels},
    {"YourACPics", kAircraftPictureFrames, kYourPictureAt, 0, 0, {}, kEveryFrameLit, kAircraftFrames},
    {"EnemyACPics", kAircraftPictureFrames, kEnemyPictureAt, 0, 0, {}, kEveryFrameLit, kAircraftFrames},
    {"view your ac buttons", 4, kViewYourAt, 0, 0, kPlaceLabels, kEveryFrameLit},
    {"view enemy ac buttons", 4, kViewEnemyAt, 0, 0, kPlaceLabels, kEveryFrameLit},
    {"your ac knob pos", 4, kKnobAt, 0, 0, kFlightLabels, kEveryFrameLit},
    {"enemy num ac lites", 4, kEnemyCountAt, 0, 0, kEnemyFlightLabels, kEveryFrameLit},
    {"form pos buttons", 4, kFormationAt, 0, 0, kPlaceLabels, kEveryFrameLit},
    {"your form pics", 4, kYourFormAt, 0, 0, kFormLabels, kEveryFrameLit},
    {"enemy form pics", 4, kEnemyFormAt, 0, 0, kEnemyFormLabels, kEveryFrameLit},
    {"enemy confirm lt", 2, kEnemyReadyAt, 0, 0, kEnemyReadyLabels},
    {"stand by", 2, kStandByAt, 0, 0, kStandByLabels},
    {"your fly lite", 2, kYourFlyAt, 0, 0, kYourFlyLabels},
    {"comm win1", 1, kChatAt[0], 0, 0, kNoLabels, 0, ChatFrames(kChatWorkSurface, 0)},
    {"comm win2", 1, kChatAt[1], 0, 0, kNoLabels, 0, ChatFrames(kChatWorkSurface, 1)},
    {"comm win3", 1, kChatAt[2], 0, 0, kNoLabels, 0, ChatFrames(kChatWorkSurface, 2)},
    {"comm blank1", 1, kChatAt[0], 0, 0, kNoLabels, 0, ChatFrames(kChatBlankSurface, 0)},
    {"comm blank2", 1, kChatAt[1], 0, 0, kNoLabels, 0, ChatFrames(kChatBlankSurface, 1)},
    {"comm blank3", 1, kChatAt[2], 0, 0, kNoLabels, 0, ChatFrames(kChatBlankSurface, 2)},
};

// Entry n has Index n, and FlightsLabel relies on this when it uses an index as an array position;
// a spot inserted in the middle must renumber those after it. No grid cell appears twice: where
// both sub-pages need one, a single kOnBoth spot serves, as spot 42 does for the other player's
// fuel and for own place 2.
constexpr FrontEndSpot kHostSpots[] = {
    {0, "main", kMainRect, MAIN_MENU_PAGE_ID, kOnBoth},
    {1, "your fuel box", Cell(1, 0), 0, kOnSetUp, nullptr, "your fuel"},
    {2, "your ammo box", Cell(2, 0), 0, kOnSetUp, nullptr, "your ammo"},
    {3, "your damage box", Cell(3, 0), 0, kOnSetUp, nullptr, "your damage"},
    {4, "comp fuel box", Cell(1, 2), 0, kOnSetUp, nullptr, "cpu fuel"},
    {5, "comp ammo box", Cell(2, 2), 0, kOnSetUp, nullptr, "cpu ammo"},
    {6, "comp damage box", Cell(3, 2), 0, kOnSetUp, nullptr, "cpu damage"},
    {7, "comp skill pos1 box", Cell(4, 0), 0, kOnSetUp, nullptr, "cpu skill 1"},
    {8, "comp skill pos2 box", Cell(4, 1), 0, kOnSetUp, nullptr, "cpu skill 2"},
    {9, "comp skill pos3 box", Cell(4, 2), 0, kOnSetUp, nullptr, "cpu skill 3"},
    {10, "comp skill pos4 box", Cell(4, 3), 0, kOnSetUp, nullptr, "cpu skill 4"},
    {11, "page sw box", Cell(4, 10), 0, kOnSetUp, nullptr, "flights >"},
    {12, "combat area land box", Cell(0, 4), 0, kOnSetUp, nullptr, "over land"},
    {13, "combat area coast box", Cell(1, 4), 0, kOnSetUp, nullptr, "coast"},
    {14, "combat area ocean box", Cell(2, 4), 0, kOnSetUp, nullptr, "over ocean"},
    {15, "t-o-day day box", Cell(0, 5), 0, kOnSetUp, nullptr, "day"},
    {16, "t-o-day dusk box", Cell(1, 5), 0, kOnSetUp, nullptr, "dusk"},
    {17, "t-o-day dawn box", Cell(2, 5), 0, kOnSetUp, nullptr, "dawn"},
    {18, "t-o-day nite box", Cell(3, 5), 0, kOnSetUp, nullptr, "night"},
    {19, "cloud clear but box", Cell(0, 6), 0, kOnSetUp, nullptr, "no cloud"},
    {20, "cloud 1k but box", Cell(1, 6), 0, kOnSetUp, nullptr, "cloud 1K"},
    {21, "cloud 3k but box", Cell(2, 6), 0, kOnSetUp, nullptr, "cloud 3K"},
    {22, "cloud 6k but box", Cell(3, 6), 0, kOnSetUp, nullptr, "cloud 6K"},
    {23, "cloud 10k but box", Cell(4, 6), 0, kOnSetUp, nullptr, "cloud 10K"},
    {24, "start alt 10k box", Cell(0, 7), 0, kOnSetUp, nullptr, "start 10K ft"},
    {25, "start alt 20k box", Cell(1, 7), 0, kOnSetUp, nullptr, "start 20K ft"},
    {26, "start alt 30k box", Cell(2, 7), 0, kOnSetUp, nullptr, "start 30K ft"},
    {27, "start alt 40k box", Cell(3, 7), 0, kOnSetUp, nullptr, "start 40K ft"},
    {28, "page 2 sw box", Cell(4, 9), 0, kOnFlights, nullptr, "< set-up"},
    {29, "prev ac box", Cell(0, 3), 0, kOnFlights, "prev ac", "<"},
    {30, "next ac box", Cell(1, 3), 0, kOnFlights, "next ac", ">"},
    {31, "list ac box", Cell(2, 3), 0, kOnFlights, "list ac", "list"},
    {32, "view your ac 1 box", Cell(0, 1), 0, kOnFlights, "your ac type", "place 1"},
    {33, "your ac 1 knob box", Cell(0, 10), 0, kOnFlights, "your num ac knob", "1 aircraft"},
    {34, "your ac 2 knob box", Cell(1, 10), 0, kOnFlights, "your num ac knob", "2 aircraft"},
    {35, "your ac 3 knob box", Cell(2, 10), 0, kOnFlights, "your num ac knob", "3 aircraft"},
    {36, "your ac 4 knob box", Cell(3, 10), 0, kOnFlights, "your num ac knob", "4 aircraft"},
    {37, "view enemy ac 1 box", Cell(0, 8), 0, kOnFlights, "enemy ac type", "foe 1"},
    {38, "view enemy ac 2 box", Cell(1, 8), 0, kOnFlights, "enemy ac type", "foe 2"},
    {39, "view enemy ac 3 box", Cell(2, 8), 0, kOnFlights, "enemy ac type", "foe 3"},
    {40, "view enemy ac 4 box", Cell(3, 8), 0, kOnFlights, "enemy ac type", "foe 4"},
    {41, "Im ready sw", Cell(4, 7), 0, kOnFlights, nullptr, "ready"},
    {42, "enemy fuel/ur ac 2 box", Cell(1, 1), 0, kOnBoth, nullptr, "foe fuel"},
    {43, "enemy ammo/ur ac 3 box", Cell(2, 1), 0, kOnBoth, nullptr, "foe ammo"},
    {44, "enemy damage/ur ac 4 box", Cell(3, 1), 0, kOnBoth, nullptr, "foe damage"},
    {45, "sep 1nm/form 2 box", Cell(0, 9), 0, kOnBoth, "start sep 1nm box", "1 nm apart"},
    {46, "sep 5nm/form 1 box", Cell(1, 9), 0, kOnBoth, "start sep 5nm box", "5 nm apart"},
    {47, "sep 10nm/form 3 box", Cell(2, 9), 0, kOnBoth, "start sep 10nm box", "10 nm apart"},
    {48, "sep 20nm/form 4 box", Cell(3, 9), 0, kOnBoth, "start sep 20nm box", "20 nm apart"},
    {49, "comm win box", kChatRect, 0, kOnBoth, nullptr, ""},
};

// The spots that serve both sub-pages of the host page, by their words on
// sub-page 2.
struct FlightsWords {
  int32_t Index;
  const char* Label;
};
// Spots 45 to 48 run from left to right, so the form numbers read 2, 1, 3, 4 as in kFormationAt:
// spot 45 in column 0 is 1 nm on the set-up and form 2 on the flights.
constexpr FlightsWords kFlightsWords[] = {{42, "place 2"}, {43, "place 3"}, {44, "place 4"},
                                          {45, "form 2"},  {46, "form 1"},  {47, "form 3"},
                                          {48, "form 4"}};

// On the set-up the joining player can click only the own start height and the page switch,
// besides the main button and the chat; area, sky and limits have no spots here. Index 2 is
// unused, so from the third entry on Index is one more than the array position and must not be
// taken for it.
constexpr FrontEndSpot kJoinSpots[] = {
    {0, "confirm", Cell(4, 7), 0, kOnFlights, nullptr, "ready"},
    {1, "main", kMainRect, MAIN_MENU_PAGE_ID, kOnBoth},
    {3, "page sw box", Cell(4, 10), 0, kOnSetUp, nullptr, "flights >"},
    {4, "start alt 10k box", Cell(0, 7), 0, kOnSetUp, nullptr, "start 10K ft"},
    {5, "start alt 20k box", Cell(1, 7), 0, kOnSetUp, nullptr, "start 20K ft"},
    {6, "start alt 30k box", Cell(2, 7), 0, kOnSetUp, nullptr, "start 30K ft"},
    {7, "start alt 40k box", Cell(3, 7), 0, kOnSetUp, nullptr, "start 40K ft"},
    {8, "prev ac box", Cell(0, 3), 0, kOnFlights, "prev ac", "<"},
    {9, "next ac box", Cell(1, 3), 0, kOnFlights, "next ac", ">"},
    {10, "list ac box", Cell(2, 3), 0, kOnFlights, "list ac", "list"},
    {11, "page 2 sw box", Cell(4, 9), 0, kOnFlights, nullptr, "< set-up"},
    {12, "view your ac 1 box", Cell(0, 1), 0, kOnFlights, "your ac type", "place 1"},
    {13, "view your ac 2 box", Cell(1, 1), 0, kOnFlights, "your ac type", "place 2"},
    {14, "view your ac 3 box", Cell(2, 1), 0, kOnFlights, "your ac type", "place 3"},
    {15, "view your ac 4 box", Cell(3, 1), 0, kOnFlights, "your ac type", "place 4"},
    {16, "view enemy ac 1 box", Cell(0, 8), 0, kOnFlights, "enemy ac type", "foe 1"},
    {17, "view enemy ac 2 box", Cell(1, 8), 0, kOnFlights, "enemy ac type", "foe 2"},
    {18, "view enemy ac 3 box", Cell(2, 8), 0, kOnFlights, "enemy ac type", "foe 3"},
    {19, "view enemy ac 4 box", Cell(3, 8), 0, kOnFlights, "enemy ac type", "foe 4"},
    {20, "your ac 1 knob box", Cell(0, 10), 0, kOnFlights, "your num ac knob", "1 aircraft"},
    {21, "your ac 2 knob box", Cell(1, 10), 0, kOnFlights, "your num ac knob", "2 aircraft"},
    {22, "your ac 3 knob box", Cell(2, 10), 0, kOnFlights, "your num ac knob", "3 aircraft"},
    {23, "your ac 4 knob box", Cell(3, 10), 0, kOnFlights, "your num ac knob", "4 aircraft"},
    {24, "your form 1 box", Cell(1, 9), 0, kOnFlights, "form pos button", "form 1"},
    {25, "your form 2 box", Cell(0, 9), 0, kOnFlights, "form pos button", "form 2"},
    {26, "your form 3 box", Cell(2, 9), 0, kOnFlights, "form pos button", "form 3"},
    {27, "your form 4 box", Cell(3, 9), 0, kOnFlights, "form pos button", "form 4"},
    {28, "comm win box", kChatRect, 0, kOnBoth, nullptr, ""},
};

// The order gives the surface number: entry 0 is surface 1 and entry 3 is surface 4, matching
// kSetUpSurface to kAircraftSurface.
constexpr const char* kHostSurfaces[] = {kModemHostSetUpArt, kChatWorkArt, kChatBlankArt, kAircraftPicturesArt};
constexpr const char* kJoinSurfaces[] = {kModemJoinSetUpArt, kChatWorkArt, kChatBlankArt, kAircraftPicturesArt};

// LobbyLayout picks by position, so the host stays first. The third value is the highest spot
// Index plus one: 50 for the host, and 29 for the join page although it lists 28 spots.
constexpr FrontEndLayout kLayouts[] = {
    {MODEM_HOST_PAGE_ID, kModemHostArt, 50, kLobbyItems<false>, kHostSpots, kLobbyPageHeight, kHostSurfaces},
    {MODEM_JOIN_PAGE_ID, kModemJoinArt, 29, kLobbyItems<true>, kJoinSpots, kLobbyPageHeight, kJoinSurfaces},
};

}  // namespace

LayoutRect ChatLine(int32_t line) { return ChatFrames(kChatWorkSurface, line).Rect; }

const char* FlightsLabel(const FrontEndSpot& spot) {
  if (spot.bDrawnOnPage != kOnBoth) return nullptr;
  for (const FlightsWords& words : kFlightsWords) {
    // Compares names because the two pages number their spots differently. The main button and the
    // chat window also serve both sub-pages but have no row in kFlightsWords, so they end in null.
    if (std::strcmp(kHostSpots[words.Index].Name, spot.Name) == 0) return words.Label;
  }
  return nullptr;
}

// An id other than the join page's gets the host layout.
const FrontEndLayout& LobbyLayout(PageId pageId) { return pageId == MODEM_JOIN_PAGE_ID ? kLayouts[1] : kLayouts[0]; }

std::span<const FrontEndLayout> LobbyLayouts() { return kLayouts; }

void DefineLobbyPage(CMenuPage* page, PageId pageId) {
  // Must come first, since the lookups below need the items it puts into the record.
  DefineFromLayout(page, LobbyLayout(pageId));
  for (const char* name : {"YourACPics", "EnemyACPics"}) {
    const int32_t item = CMenuPage::FindItem(page, name);
    // Replaces the single rectangle from the layout with a grid place for each of the 27 frames: 0
    // to 24 are aircraft, 25 and 26 the empty places. The item number is used directly as an
    // index, so both names must stay in kLobbyItems.
    for (int32_t frame = 0; frame < kAircraftPictureFrames; ++frame) {
      page->FrameSurf[item][frame] = kAircraftSurface;
      page->SetFrameRect(item, frame, PlanePictureRect(frame));
    }
  }
  // Hiding comes before showing, or the main button would be hidden too; neither sub-page is
  // visible yet after this.
  for (int32_t i = 0; i < page->NumItems; ++i) page->bVisible[i] = 0;
  page->bVisible[CMenuPage::FindItem(page, "main")] = 1;
}
