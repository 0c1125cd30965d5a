#pragma once
// A small world of core objects for the tests: bus, game, handle and execute
// list, and a process that logs its runs and can fail or make a process.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/execute_list.h"
#include "core/game.h"
#include "core/post_office.h"
#include "core/process.h"

namespace kelvo_test {

struct CoreWorld {
  CPostOffice postOffice;
  CGame game;
  CGameHandle gameHandle{&game};
  std::unique_ptr<CExecuteList> executeList = std::make_unique<CExecuteList>();

  ~CoreWorld() { game.DeleteAllProcesses(); }
};

class LoggingProcess : public CProcessObj {
 public:
  LoggingProcess(CoreWorld& world, int32_t id, uint32_t mask, std::vector<std::string>* log = nullptr,
                 std::string name = "")
      : CProcessObj(&world.game, world.executeList.get(), &world.postOffice, &world.gameHandle, id, 0, mask),
        log_(log),
        name_(name.empty() ? std::to_string(id) : name) {}

  int Execute() override {
    if (log_) log_->push_back(name_);
    frameTimeSeen = FrameTime;
    if (onExecute) onExecute();
    return fail ? 0 : 1;
  }

  bool fail = false;
  double frameTimeSeen = -1;
  std::function<void()> onExecute;

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

}  // namespace kelvo_test
