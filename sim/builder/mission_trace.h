#pragma once
// The mission as built for the flight, once its slots and sky are set, as
// debug trace lines: one per aircraft slot in use (side, type, formation
// slot, start position and heading) and one for the sky. Two machines of a
// two-player game build the same mission, so their lines agree.

class CMissionFile;

void TraceBuiltMission(const CMissionFile& mission);
