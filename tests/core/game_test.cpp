// The game object: finding processes, the shut-down order, the joystick probe.

#include <SDL.h>
#include <gtest/gtest.h>

#include "core/tamrel_file.h"
#include "platform/input/joystick.h"
#include "tests/core/core_fixture.h"

namespace {

using kelvo_test::CoreWorld;
using Log = std::vector<std::string>;

// A process that notes its deletion and may take another process with it.
class DyingProcess : public CProcessObj {
 public:
  // The log is held by reference, so it must outlive the process.
  DyingProcess(CoreWorld& world, int32_t id, std::string name, Log& log)
      : CProcessObj(&world.game, world.executeList.get(), &world.postOffice, &world.gameHandle, id, 0, 0),
        name_(std::move(name)),
        log_(log) {}
  // The name is logged before the other process is deleted, so the owner comes first in the log.
  ~DyingProcess() override {
    log_.push_back(name_);
    delete pTakesAlong;
  }
  CProcessObj* pTakesAlong = nullptr;

 private:
  std::string name_;
  Log& log_;
};

TEST(Game, FindProcessReturnsTheOldestOfItsId) {
  // The log is declared before the world because the world's destructor deletes the remaining
  // processes, and each of them still writes to it.
  Log log;
  CoreWorld world;
  auto* older = new DyingProcess(world, 21, "older", log);
  auto* newer = new DyingProcess(world, 21, "newer", log);
  new DyingProcess(world, 7, "sound", log);
  EXPECT_EQ(world.game.FindProcess(21), older);
  EXPECT_EQ(world.game.FindProcess(99), nullptr);

  std::vector<CProcessObj*> found;
  world.game.CollectProcesses(found, 21);
  EXPECT_EQ(found, (std::vector<CProcessObj*>{older, newer}));
}

TEST(Game, DeleteAllProcessesKeepsWorldScreenViewAndSoundForLast) {
  CoreWorld world;
  Log log;
  // Made in an order unlike the shut-down's.
  const std::pair<int32_t, const char*> made[] = {{7, "sound"}, {2, "view"}, {13, "menus"}, {10, "screen"},
                                                  {3, "world"}, {6, "joystick"}, {1, "system"}};
  // Menus, joystick and system go first, in the order they were made. World, screen, view and
  // sound follow in that fixed order, although sound and view were made first.
  for (const auto& [id, name] : made) new DyingProcess(world, id, name, log);
  world.game.pRealTimeArt = new TamrelFile;

  world.game.DeleteAllProcesses();
  EXPECT_EQ(log, (Log{"menus", "joystick", "system", "world", "screen", "view", "sound"}));
  EXPECT_EQ(world.game.pProcessHead, nullptr);
  EXPECT_EQ(world.game.pRealTimeArt, nullptr);
}

TEST(Game, DeleteAllProcessesSurvivesAProcessThatDeletesAnother) {
  CoreWorld world;
  Log log;
  auto* owner = new DyingProcess(world, 21, "owner", log);
  // The owned process is made right after its owner and so is next in creation order. It is gone
  // once the owner is deleted, so the shut-down must not go on to a neighbour it noted beforehand.
  owner->pTakesAlong = new DyingProcess(world, 4, "owned", log);
  new DyingProcess(world, 16, "after", log);
  new DyingProcess(world, 3, "world", log);
  // This one is made after the world process but must be deleted before it.
  new DyingProcess(world, 4, "world object", log);

  world.game.DeleteAllProcesses();
  EXPECT_EQ(log, (Log{"owner", "owned", "after", "world object", "world"}));
  EXPECT_EQ(world.game.pProcessHead, nullptr);
}

TEST(Game, JoystickPresenceIsFixedWhenTheGameIsMade) {
  platform::CloseJoystick();
  {
    CGame game;
    EXPECT_EQ(game.bJoystickPresent, 0);
    EXPECT_EQ(game.bJoystickEnabled, 0);
  }
  SDL_InitSubSystem(SDL_INIT_JOYSTICK);
  // The virtual stick has 3 axes, 8 buttons and 1 hat.
  int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 3, 8, 1);
  ASSERT_GE(index, 0) << SDL_GetError();
  platform::CloseJoystick();
  {
    CGame game;
    EXPECT_EQ(game.bJoystickPresent, 1);
    // The third axis is reported as Z; with no fourth axis the R bit must stay clear.
    EXPECT_EQ(game.JoystickCaps.wCaps & (platform::kJoyCapsHasZ | platform::kJoyCapsHasR), platform::kJoyCapsHasZ);
  }
  // The platform lets go of the stick before it is detached, and the last call pairs with
  // SDL_InitSubSystem, which SDL counts.
  platform::CloseJoystick();
  SDL_JoystickDetachVirtual(index);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

}  // namespace
