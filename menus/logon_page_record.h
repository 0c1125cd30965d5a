#pragma once
// Page 47, "KR LOGON": the pilot roster of the current service with its
// eight rows drawn from a work surface, the hands beside the rows, the
// message panel, the remove buttons and the confirm lever. Its handler is the
// career's logon handler.

class CMenuPage;

void def_LOGON(CMenuPage* page);
