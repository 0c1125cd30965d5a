/*
 * Keeps the page table rows of the multiplayer, wallpaper, modem and network pages and passes each
 * one to RegisterPage.
 */
#include "net/pages/network_page_rows.h"

#include "core/page_ids.h"
#include "menus/page_list.h"
#include "net/lobby/modem_host_page.h"
#include "net/lobby/modem_join_page.h"
#include "net/pages/dialog_wallpaper_page.h"
#include "net/pages/multiplayer_page.h"
#include "net/pages/network_page.h"

namespace {

// The lobby pages also get the network update event.
constexpr uint32_t kLobbyEvents = kClickHoverEnter | kGetsChar | kGetsUpdate;

// A row gives the page id, its definition, its handlers and the mask of events it gets. A null
// stands where the page has no handler of that sort; a new page needs only a new row.
constexpr PageTableRow kNetworkRows[] = {
    Typed(MULTIPLAYER_PAGE_ID, def_Multiplayer, sel_MultiPlayer_Scr),
    {MULTI_DIALOG_WALLPAPER_PAGE_ID, def_MultiDialogWallpaper, nullptr, MultiWallPaper, nullptr,
     kGetsHover | kGetsEnter | kGetsUpdate},
    {MODEM_HOST_PAGE_ID, def_ModemHost, nullptr, nullptr, sel_Modem_HOST_MsgScr, kLobbyEvents},
    {MODEM_JOIN_PAGE_ID, def_ModemJoin, nullptr, nullptr, MO_Join, kLobbyEvents},
    {NETWORK_PAGE_ID, def_Network, nullptr, Sel_net, nullptr, kClickHoverEnter | kGetsUpdate},
};

}  // namespace

void RegisterNetworkPages() {
  for (const PageTableRow& row : kNetworkRows) RegisterPage(row);
}
