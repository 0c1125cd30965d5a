/*
 * Gives every pilot class its numbers: one constant record per class, and a constructor that hands
 * the record, a base weight matrix and any changed cells to ApplyTuning. Nothing is computed here,
 * and the constructors do no other work. Each one dereferences its plane, so the plane must exist
 * before its pilot. The records are filled by position, so a field added to or moved within
 * PilotTuning must be matched in every record; most neighbours are floats, and a shifted value
 * would still compile.
 */
#include "ai/pilot/pilot_classes.h"
#include "ai/tuning/pilot_tuning.h"
#include "sim/plane/plane_object.h"

// Each class's tuning: range reference and gain, autopilot pitch integral
// gain; strike speed limit, bomb lead, strike roll damping; take-off
// pitch-rate and alignment gains; pattern speed, final speed, turn inset,
// drift lead, pattern radius and height, first landing step, break delay
// and interval; then the weight matrix and the cells changed in it.

namespace {

// Range reference and gain come in two pairs: 90000 with 0.000015 (product 1.35) here, and 50000
// with 0.00005 (product 2.5) in the AD4, F82, F84, F86b and F2H records.
constexpr PilotTuning kF86Tuning{90000, 0.000015f, 0, 400, 500, 0.001f, 1.01f, 5,
    250, 180, 1, 4, 4000, 800, -1, 5, 3, false};
// The strike roll damping of 0.145 is shared only with the La7 record; most others have 0.001.
constexpr PilotTuning kF51Tuning{90000, 0.000015f, 0, 506, 630, 0.145f, 1.01f, 5,
    250, 180, 1, 4, 4000, 800, -1, 3, 5, false};
constexpr PilotTuning kF9FTuning{90000, 0.000015f, 0, 506, 630, 0.001f, 1.01f, 5,
    250, 180, 1, 4, 4000, 800, -1, 3, 5, false};
// The lower strike speed limit of 250 also appears in the RB45 and Tu2 records. The final speed is
// 200 and the pattern radius 3000 instead of the usual 180 and 4000.
constexpr PilotTuning kF80Tuning{90000, 0.000015f, 0, 250, 630, 0.001f, 1.01f, 5,
    250, 200, 1, 4, 3000, 800, -1, 5, 3, false};
// The records with range reference 50000 also share the strike speed limit 450 and bomb lead
// 10000.
constexpr PilotTuning kAD4Tuning{50000, 0.00005f, 0, 450, 10000, 0.001f, 1.01f, 5,
    250, 180, 1, 4, 4000, 800, -1, 3, 5, false};
constexpr PilotTuning kF4UTuning{90000, 0.000015f, 0, 506, 630, 0.001f, 1.01f, 5,
    250, 180, 1, 4, 4000, 800, -1, 5, 3, false};
// The only record with a pattern height of 1200; its 3000 radius is shared with the F80.
constexpr PilotTuning kMig15Tuning{90000, 0.000015f, 0, 506, 630, 0.001f, 1.01f, 5,
    250, 180, 1, 4, 3000, 1200, -1, 5, 5, false};
// Break delay 3 with interval 2 is found in this record alone; the others use 5 and 3, 3 and 5, or
// 5 and 5.
constexpr PilotTuning kYak9Tuning{90000, 0.000015f, 0, 506, 630, 0.001f, 1.01f, 5,
    250, 180, 1, 4, 4000, 800, -1, 3, 2, false};
// This record, the F84's and the F86b's replace the take-off gains 1.01 and 5 with 0.1 and 0, so
// the alignment gain is zero, and use a turn inset of 100 instead of 1. A pitch integral gain
// other than zero is found only here and in the F86b record.
constexpr PilotTuning kF82Tuning{50000, 0.00005f, 0.001f, 450, 10000, 0.001f, 0.1f, 0,
    223, 150, 100, 4, 4000, 800, -1, 5, 3, false};
constexpr PilotTuning kF94Tuning{90000, 0.000015f, 0, 400, 500, 0.001f, 1.01f, 5,
    250, 180, 1, 4, 4000, 800, -1, 5, 3, false};
// Has the highest pattern and final speeds of the records, 270 and 220.
constexpr PilotTuning kF84Tuning{50000, 0.00005f, 0, 450, 10000, 0.001f, 0.1f, 0,
    270, 220, 100, 4, 4000, 800, -1, 5, 3, false};
constexpr PilotTuning kB29Tuning{90000, 0.000015f, 0, 506, 630, 0.001f, 1.01f, 5,
    250, 180, 1, 4, 4000, 800, -1, 5, 3, false};
constexpr PilotTuning kB26Tuning{90000, 0.000015f, 0, 506, 630, 0.001f, 1.01f, 5,
    250, 180, 1, 4, 4000, 800, -1, 5, 3, false};
constexpr PilotTuning kC54Tuning{90000, 0.000015f, 0, 506, 630, 0.001f, 1.01f, 5,
    250, 180, 1, 4, 4000, 800, -1, 5, 3, false};
constexpr PilotTuning kC119Tuning{90000, 0.000015f, 0, 506, 630, 0.001f, 1.01f, 5,
    250, 180, 1, 4, 4000, 800, -1, 5, 3, false};
// The only record with secondF86 set, which also selects other pass gains and a non-zero
// altitude-hold integral in ApplyTuning. It alone starts with landing step 5 instead of -1, and
// has drift lead 5 and strike roll damping 1.
constexpr PilotTuning kF86bTuning{50000, 0.00005f, 0.001f, 450, 10000, 1, 0.1f, 0,
    223, 140, 100, 5, 4000, 800, 5, 5, 3, true};
constexpr PilotTuning kRB45Tuning{90000, 0.000015f, 0, 250, 630, 0.001f, 1.01f, 5,
    250, 180, 1, 4, 4000, 800, -1, 5, 3, false};
constexpr PilotTuning kT6Tuning{90000, 0.000015f, 0, 450, 650, 0.05f, 1.01f, 5,
    250, 180, 1, 4, 4000, 800, -1, 3, 5, false};
constexpr PilotTuning kPBM5Tuning{90000, 0.000015f, 0, 506, 630, 0.001f, 1.01f, 5,
    250, 180, 1, 4, 4000, 800, -1, 5, 3, false};
constexpr PilotTuning kF3DTuning{90000, 0.000015f, 0, 506, 630, 0.001f, 1.01f, 5,
    250, 180, 1, 4, 4000, 800, -1, 5, 3, false};
constexpr PilotTuning kF2HTuning{50000, 0.00005f, 0, 450, 10000, 0.001f, 1.01f, 5,
    250, 200, 1, 4, 4000, 800, -1, 5, 3, false};
constexpr PilotTuning kF7FTuning{90000, 0.000015f, 0, 506, 630, 0.001f, 1.01f, 5,
    250, 180, 1, 4, 4000, 800, -1, 3, 5, false};
constexpr PilotTuning kLa7Tuning{90000, 0.000015f, 0, 506, 630, 0.145f, 1.01f, 5,
    250, 180, 1, 4, 4000, 800, -1, 5, 3, false};
constexpr PilotTuning kIL10Tuning{90000, 0.000015f, 0, 506, 630, 0.001f, 1.01f, 5,
    250, 180, 1, 4, 4000, 800, -1, 5, 3, false};
constexpr PilotTuning kTu2Tuning{90000, 0.000015f, 0, 250, 630, 0.001f, 1.01f, 5,
    250, 180, 1, 4, 4000, 800, -1, 5, 3, false};

}  // namespace

// Each changed cell names an input row, a tactic column and a value. The energy cell in column 11
// is repeated by every class built on kWeightsA except the F80, which takes that matrix as it
// stands.
CF86AIPilot::CF86AIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kF86Tuning, kWeightsA, {{kInputEnergy, 11, 1}, {kInputGuns, 0, -1.5f}}); }

CF51AIPilot::CF51AIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kF51Tuning, kWeightsA, {{kInputEnergy, 11, 1}, {kInputDamage, 9, 1}, {kInputWaypointMatch, 7, 4}, {kInputOrder, 7, 6}, {kInputPersistence, 7, 0.5f}}); }

CF9FAIPilot::CF9FAIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kF9FTuning, kWeightsB); }

CF80AIPilot::CF80AIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kF80Tuning, kWeightsA); }

CAD4AIPilot::CAD4AIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kAD4Tuning, kWeightsB); }

CF4UAIPilot::CF4UAIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kF4UTuning, kWeightsA, {{kInputEnergy, 11, 1}, {kInputGuns, 5, -1}, {kInputGuns, 7, -0.5f}}); }

CMig15AIPilot::CMig15AIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kMig15Tuning, kWeightsA, {{kInputEnergy, 11, 1}, {kInputGuns, 1, 3}, {kInputGuns, 2, 3}, {kInputWaypointMatch, 8, 9}, {kInputGround, 8, 0}}); }

CYak9AIPilot::CYak9AIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kYak9Tuning, kWeightsA, {{kInputEnergy, 11, 1}, {kInputWaypointMatch, 8, 16}}); }

CF82AIPilot::CF82AIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kF82Tuning, kWeightsB); }

// Record and cells both equal the F86's, so a change meant for the two must be made twice.
CF94AIPilot::CF94AIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kF94Tuning, kWeightsA, {{kInputEnergy, 11, 1}, {kInputGuns, 0, -1.5f}}); }

CF84AIPilot::CF84AIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kF84Tuning, kWeightsB, {{kInputGuns, 1, 2}, {kInputGuns, 2, 2}}); }

// The classes built on kWeightsC change no cells, so they differ only through their records.
CB29AIPilot::CB29AIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kB29Tuning, kWeightsC); }

CB26AIPilot::CB26AIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kB26Tuning, kWeightsC); }

CC54AIPilot::CC54AIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kC54Tuning, kWeightsC); }

CC119AIPilot::CC119AIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kC119Tuning, kWeightsC); }

// The only user of kWeightsD.
CF86bAIPilot::CF86bAIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kF86bTuning, kWeightsD); }

CRB45AIPilot::CRB45AIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kRB45Tuning, kWeightsC); }

// These three cells are also in the F51's list, which adds waypoint-match and persistence cells
// for column 7.
CT6AIPilot::CT6AIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kT6Tuning, kWeightsA, {{kInputEnergy, 11, 1}, {kInputDamage, 9, 1}, {kInputOrder, 7, 6}}); }

CPBM5AIPilot::CPBM5AIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kPBM5Tuning, kWeightsB); }

CF3DAIPilot::CF3DAIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kF3DTuning, kWeightsB, {{kInputGuns, 12, -1.5f}, {kInputWaypointMatch, 12, 9}, {kInputPersistence, 11, 0.25f}}); }

CF2HAIPilot::CF2HAIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kF2HTuning, kWeightsB); }

CF7FAIPilot::CF7FAIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kF7FTuning, kWeightsB); }

// The T6's three cells plus an aggression cell for column 7.
CLa7AIPilot::CLa7AIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kLa7Tuning, kWeightsA, {{kInputAggression, 7, 0}, {kInputEnergy, 11, 1}, {kInputDamage, 9, 1}, {kInputOrder, 7, 6}}); }

CIL10AIPilot::CIL10AIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kIL10Tuning, kWeightsC); }

CTu2AIPilot::CTu2AIPilot(CPlaneObject* plane) { ApplyTuning(*this, *plane, kTu2Tuning, kWeightsC); }
