#pragma once
// The menu process (id 13, classes 0x44002: control input, streamed-sound
// completion, network). It opens the menu art archive, loads the settings,
// builds the page list when none exists, chooses the first page from the
// game mode of the flight that just ended, and then runs the page state
// machine once a frame: timed leave, page switch with art loading and a
// fallback to the previous page, the page-entered event, hover, update
// events, redraw, the confirm and item animations, and the departure to a
// flight. After the state machine it turns its inbox into page events.
// Each page it comes to is traced as "Page: ID pass=N" (KELVO_DEBUG_TRACE).

#include <cstdint>
#include <memory>

#include "core/game_mode.h"
#include "core/page_ids.h"
#include "core/process.h"
#include "menus/key_word.h"
#include "platform/movie/movie_libraries.h"

class CMenuPage;
class CScreenObj;
class TamrelFile;

// The shell's switch of the 3D framework to the flight display device, run
// before the menus are left; 0 on failure.
using FlightDeviceSwitch = int (*)();
void SetFlightDeviceSwitch(FlightDeviceSwitch switchDevice);

// The career's intake of the programmer keys' made-up mission result (air
// victories, friendly kills, completed, success), which the career hands over
// when it registers its pages; without one the result is dropped.
using MadeUpResultIntake = void (*)(CGame& game, int airKills, int friendlyKills, int complete, int success);
void SetMadeUpResultIntake(MadeUpResultIntake intake);

class CMenuPageObj : public CProcessObj {
 public:
  CMenuPageObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
               CScreenObj* screen);
  // Asks the joystick page to rebuild its map copy, deletes the page list and
  // closes the art archive.
  ~CMenuPageObj() override;

  void ReleaseDirectXObjects() override;
  int InitDirectXObjects() override;
  int RestoreDirectXObjects() override;
  int Execute() override;

  // The departure display: flight device and mode, screen layer off, and the
  // "Loading" page's top 640 x 400 queued.
  void ShowLoadingPage();
  void ProcessMessages();

  CScreenObj* pScreen;
  int32_t bLoadPage = 1;
  int32_t CursorPos;  // packed, y high and x low
  int32_t bPageEntered = 1;
  int32_t bReloadPage = 0;
  int32_t LastInput = 0;  // 6 when the last inbox drain saw a left click
  int32_t bRedraw = 1;
  int32_t bNetUpdate = 0;

  // The made-up mission result of the programmer keys.
  int32_t DbgAirKills = 0;
  int32_t DbgFriendlyKills = 0;
  int32_t bDbgComplete = 0;
  int32_t bDbgSuccess = 0;

  // A typed character, before the page gets it: the programmer keys
  // (programmer_keys.cpp) and the hidden menu words (key_sequences.cpp).
  void ProgrammerKey(char character);
  void CheckKeySequences(char character);

 private:
  void Fly();
  void LeaveForPage(PageId pageId);
  // Flies a lesson in its trainer, for the US Air Force pilot.
  void FlyLesson(GameModeId lessonMode);
  void PostDebugResult();
  void ChooseFirstPage();
  PageId ReturnPageOf(GameModeId mode) const;
  CMenuPage* CurrentPage() const;
  int Fail(const char* text);
  int StateMachine();
  void MovieStep(CMenuPage* page);
  void SkipMovie(CMenuPage* page);
  int ReloadCurrentPage();
  void SwitchTo(CMenuPage* old, PageId newId);
  int EnterPage(CMenuPage* page);
  int Redraw(CMenuPage* page);
  void Depart();
  void HandleControl(const ProcessMsg& msg);
  void HandleNetwork(const ProcessMsg& msg);
  void TracePageShown();

  TamrelFile* pArchive = nullptr;
  PageId TracedPage{};  // the page of the last "Page:" trace line
  // FFmpeg's libraries, held while movie pages follow one another (the
  // start's two movies), so they are not unloaded and loaded again between
  // two movies.
  std::unique_ptr<platform::MovieLibraries> MoviePagesHold;
  KeyWord ProgrammerWord{"plovtask"};
  KeyWord UnlockWord{"tamblewhisker"};
  KeyWord FuelWord{"tolv"};
  KeyWord AmmoWord{"kesh"};
  KeyWord DamageWord{"wobnix"};
};
