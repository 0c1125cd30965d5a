// The page table rows of the menu engine's own pages and of the front end:
// intro and movie pages, main menus, standalone, start career, custom combat
// and its aircraft lists, aircraft information, training, set-up, joystick
// and the retired menu.

#include "core/page_ids.h"
#include "menus/ac_info/ac_info_page.h"
#include "menus/custom_combat/aircraft_choices.h"
#include "menus/custom_combat/custom_combat_page.h"
#include "menus/intro_pages.h"
#include "menus/joystick_page.h"
#include "menus/main_menus.h"
#include "menus/movie_pages.h"
#include "menus/page_list.h"
#include "menus/retired_menu.h"
#include "menus/setup_page.h"
#include "menus/standalone_page.h"
#include "menus/start_career_page.h"
#include "menus/training_menu_pages.h"
#include "menus/training_select_pages.h"

namespace {

// Row for a page with no handler of its own: the three pointers between the define function and
// the flags stay null, so kLeaveAtAnyClick alone sets it apart from a Movie row.
constexpr PageTableRow Engine(PageId pageId, PageDefinition define) {
  return {pageId, define, nullptr, nullptr, nullptr, kLeaveAtAnyClick};
}
// Same null handlers, but with flags 0 the row asks for no input at all. Movie(INTRO_PAGE_ID,
// def_Intro) gives {INTRO_PAGE_ID, def_Intro, nullptr, nullptr, nullptr, 0}.
constexpr PageTableRow Movie(PageId pageId, PageDefinition define) {
  return {pageId, define, nullptr, nullptr, nullptr, 0};
}
// Both parades share sel_GoHomeAnim, so that handler serves two page ids. It sits in the fourth
// field, the one the joystick row uses for sel_JoyStickMenu; the braces fill by position, so the
// nulls around it must stay. The flags are bits joined with |, here click and Enter.
constexpr PageTableRow Parade(PageId pageId, PageDefinition define) {
  return {pageId, define, nullptr, sel_GoHomeAnim, nullptr, kGetsClick | kGetsEnter};
}
// The two aircraft lists differ only in id and define function; their clicks are governed by
// kAircraftListClicks, with no handler in the row.
constexpr PageTableRow AircraftList(PageId pageId, PageDefinition define) {
  return {pageId, define, nullptr, nullptr, nullptr, kAircraftListClicks};
}

// Built at compile time, so the rows are complete before any start-up code runs. The joystick row
// is written out because none of the four helpers above pairs a handler with kGetsJoystick.
constexpr PageTableRow kFrontEndRows[] = {
    Movie(INTRO_PAGE_ID, def_Intro),
    Engine(ERROR_PAGE_ID, def_Error),
    FormB(MAIN_MENU_PAGE_ID, def_MainMenu, sel_MainMenu),
    FormB(DEMO_MAIN_MENU_PAGE_ID, def_DemoMainMenu, sel_DemoMainMenu),
    FormB(STANDALONE_PAGE_ID, def_Standalone, sel_Standalone),
    Engine(NOT_AVL_PAGE_ID, def_NotAvl),
    FormB(START_CAREER_PAGE_ID, def_StartCareer, sel_StartCareer),
    FormB(CUSTOM_COMBAT_PAGE_ID, def_CustomCombat, sel_CustomCombat),
    AircraftList(PERSONAL_AC_LIST_PAGE_ID, def_PersonalACList),
    AircraftList(ALL_AC_LIST_PAGE_ID, def_AllACList),
    Movie(TAMREL_IN_ANIM_PAGE_ID, def_TamrelIntroAnim),
    Movie(F51_SCENE_ANIM_PAGE_ID, def_F51SceneAnim),
    Movie(SMOKE_ANIM_PAGE_ID, def_SmokeAnim),
    FormA(ACINFO_PAGE_ID, def_ACINFO, sel_ACINFO),
    FormB(TRAINING_MENU_PAGE_ID, def_TrainingMenu, sel_TrainingMenu),
    FormB(TRAINING_TEXT_PAGE_ID, def_TrainingText, sel_TrainingText),
    FormA(TRAIN_AF_SELECT_PAGE_ID, def_Train_AF_Select, sel_Train_AF_Select),
    FormA(TRAIN_RUS_SELECT_PAGE_ID, def_Train_RUS_Select, sel_Train_RUS_Select),
    FormB(SETUP_MENU_PAGE_ID, def_SetupMenu, sel_SetupMenu),
    {JOYSTICK_MENU_PAGE_ID, def_JoyStickMenu, nullptr, sel_JoyStickMenu, nullptr, kClickHoverEnter | kGetsJoystick},
    Movie(LOADING_PAGE_ID, def_Loading),
    Movie(F51_SCENE_PAGE_ID, def_F51Scene),
    Movie(F80_SCENE_PAGE_ID, def_F80Scene),
    Movie(F86_SCENE_PAGE_ID, def_F86Scene),
    Movie(YAK_SCENE_PAGE_ID, def_YakScene),
    Movie(MIG_SCENE_PAGE_ID, def_MigScene),
    Movie(OLVANE_IN_ANIM_PAGE_ID, def_OlvaneIntroAnim),
    Movie(LOGO_IN_ANIM_PAGE_ID, def_LogoAnim),
    Movie(CREDITS_ANIM_PAGE_ID, def_CreditsAnim),
    Parade(US_GO_HOME_ANIM_PAGE_ID, def_USVictoryParade),
    Parade(USSR_GO_HOME_ANIM_PAGE_ID, def_USSRVictoryParade),
    FormB(RETIRED_MENU_PAGE_ID, def_RetiredMenu, sel_RetiredMenu),
};

}  // namespace

// Hands over the rows one by one in table order. The loop takes its length from the array, so a
// new page needs only a new row. The table has static storage, so references to its rows stay
// valid after the return.
void RegisterFrontEndPages() {
  for (const PageTableRow& row : kFrontEndRows) RegisterPage(row);
}
