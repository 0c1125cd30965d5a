// The plane's guns and store releases. These release nothing: the trigger,
// the switches and the store counts stay as the controls left them.

#include "sim/plane/plane_object.h"

void CPlaneObject::FireGuns(CGame* game, int32_t fire) {}

void CPlaneObject::ReleaseBombs() {}

void CPlaneObject::ReleaseNapalm() {}

void CPlaneObject::DropTanks() {}

void CPlaneObject::FireRockets(int32_t old) {}
