#pragma once
// Fills the menus' page table: the front end registers its pages, the career
// and the network pages theirs. Start-up runs it before the first menu
// process; every tool and test that builds the page list runs it too, so
// none sees a page without its definition. Running it again changes nothing.

void RegisterEveryPage();
