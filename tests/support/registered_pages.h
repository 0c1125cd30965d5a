#pragma once
// The page list as the program builds it: the table filled by the same
// registrations start-up runs, so no test meets a page without its definition.

#include "menus/page_list.h"
#include "shell/page_registrations.h"

class CGame;

namespace kelvo_test {

inline void BuildRegisteredPages(CGame* game) {
  RegisterEveryPage();
  BuildMenuPages(game);
}

}  // namespace kelvo_test
