// Builds the page list and loads and draws every page from a menu art
// archive made of arbitrary bytes laid over a valid small archive (the
// engine's pictures and every page's art as tiny bitmaps, under their real
// names), so the mutations reach the directory, the bitmaps and the drawing.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/execute_list.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/post_office.h"
#include "core/tamrel_file.h"
#include "menus/front_end_layout.h"
#include "menus/menu_page.h"
#include "menus/page_art.h"
#include "menus/page_layout.h"
#include "menus/page_list.h"
#include "platform/surface/display_device.h"
#include "platform/surface/surface.h"
#include "render/screen/screen_obj.h"
#include "shell/page_registrations.h"
#include "tests/fuzz/scratch_file.h"
#include "tools/writers/archive_writer.h"
#include "tools/writers/bmp_writer.h"

namespace {

std::vector<uint8_t> TinyPicture(int seed) {
  writers::Bmp8Image image;
  image.width = 4 + seed % 5;
  image.height = 3 + seed % 4;
  for (int i = 0; i < 8; ++i) image.palette.push_back({uint8_t(30 * i), uint8_t(seed), uint8_t(255 - 30 * i)});
  for (int i = 0; i < image.width * image.height; ++i) image.pixels.push_back(uint8_t((i + seed) % 8));
  return writers::EncodeBmp8(image);
}

std::vector<uint8_t> Template() {
  std::vector<writers::ArchiveEntry> entries;
  int seed = 0;
  for (const char* name : {kErrorPageArt, kNotAvailableArt, kLoadingArt}) entries.push_back({name, TinyPicture(seed++)});
  for (const FrontEndLayout& layout : FrontEndLayouts()) entries.push_back({layout.ArtName, TinyPicture(seed++)});
  std::vector<uint8_t> image;
  std::string error;
  writers::BuildArchive(entries, image, error);
  return image;
}

struct World {
  CPostOffice postOffice;
  CGame game;
  CGameHandle gameHandle{&game};
  CExecuteList executeList;
  platform::DisplayDevice device;
  CScreenObj* screen = nullptr;
};

World* world = nullptr;

void DropQueuedBlits() {
  for (BltEntry& entry : world->screen->BltList) entry.pSurface->Release();
  world->screen->BltList.clear();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("KELVO_HEADLESS", "1", 1);  // reported errors go to standard error
  world = new World;
  SetGlobals(&world->postOffice, &world->game, &world->gameHandle, &world->executeList);
  world->game.pDirectDraw = &world->device;
  world->screen = new CScreenObj(&world->game, &world->executeList, &world->postOffice, &world->gameHandle);
  dd_setpgtarget(&world->device, world->screen);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<uint8_t> base = Template();
  std::vector<uint8_t> file = base;
  if (size > file.size()) file.resize(size);
  for (size_t i = 0; i < size; ++i) file[i] ^= data[i];
  const std::string path = WriteScratchFile("menu-art", ".tmr", file.data(), file.size());
  if (path.empty()) return 0;

  TamrelFile archive;
  const bool opened = archive.Open(path.c_str(), 1);
  std::remove(path.c_str());  // the open archive keeps its file; none is left behind
  if (!opened) return 0;
  SetMenuArtArchive(&archive);
  RegisterEveryPage();
  BuildMenuPages(&world->game);
  for (CMenuPage* page = GetFirstPage(); page; page = page->pNextPage) {
    if (dd_loadpage(page)) up_pg(page);
    dd_freepgsurf(page);
    DropQueuedBlits();
  }
  delete world->game.pPageList;
  world->game.pPageList = nullptr;
  SetMenuArtArchive(nullptr);
  archive.Close();
  return 0;
}
