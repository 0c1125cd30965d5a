/*
 * Registers the pages, builds them on a game object of its own, and deletes the page list before
 * that object goes.
 */
#include "tools/writers/built_pages.h"

#include "menus/menu_page.h"
#include "menus/page_list.h"
#include "shell/page_registrations.h"

namespace writers {

BuiltPages::BuiltPages() : game_(std::make_unique<CGame>()) {
  RegisterEveryPage();
  BuildMenuPages(game_.get());
}

BuiltPages::~BuiltPages() { delete game_->pPageList; }

const CMenuPage* BuiltPages::First() const { return game_->pPageList; }

}  // namespace writers
