#pragma once
// The career's pages in the menus' page table.

// Registers the definition, handler and events of every career page: logon,
// the rooms of both air bases, files, mail, albums, debrief, mission over and
// retirement. Also hands the menus the career's intake of the programmer
// keys' made-up mission result.
void RegisterCareerPages();
