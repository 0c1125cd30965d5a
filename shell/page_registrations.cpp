/*
 * Calls the three page registrars in turn: front end, then career, then network.
 */
#include "shell/page_registrations.h"

#include "career/career_page_rows.h"
#include "menus/page_list.h"
#include "net/pages/network_page_rows.h"

void RegisterEveryPage() {
  RegisterFrontEndPages();
  RegisterCareerPages();
  RegisterNetworkPages();
}
