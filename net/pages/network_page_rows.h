#pragma once
// The multiplayer pages in the menus' page table.

// Registers the definition, handler and events of the multiplayer, dialog
// wallpaper, modem host and join, and network pages.
void RegisterNetworkPages();
