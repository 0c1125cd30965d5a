/*
 * Supplies the four base matrices from which a tactic's score is summed, with a row for each
 * situation input and a column for each tactic. A and D are written out in full, B is a copy of A
 * with single cells replaced, and C starts from zero and fills three rows. Rows follow TacticInput
 * by position alone, so a row moved here would silently weigh a different input. B is computed
 * from A and may be filled only at start-up, so a static initialiser in another file can't count
 * on it.
 */
#include "ai/tuning/tactic_weights.h"

// Columns: 0 orbit, 1 and 2 attack, 3 breakaway, 4 extension, 5 route, 6
// formation, 7 follow the leader, 8 take-off, 9 landing, 10 climb-out, 11
// level-off, 12 and 13 ground attack.
const TacticWeights kWeightsA = {{
    {-1, 0.5f, 1, -1, -1, -1, -0.5f, -1, 0, -1, 0, 0, -1, -0.5f},         // constant
    {0, 0.5f, 1, -0.5f, -0.5f, -0.25f, 0, -0.5f, 0, -0.5f, 0, 0, 0, 0},   // aggression
    {-0.5f, 0.5f, 1, -1, -1, -0.5f, -1, -1, 0, 0, 0, 0, 0, 0},            // always 0
    {-0.5f, 0.5f, 1, -0.5f, -0.5f, -0.1f, -1, -1, 0, 0, 0, 0, 1, 1},      // energy
    {1, -2, -2, -1, -1, 1, -0.25f, 0, -1, 1, 0, 0, -0.5f, -0.5f},         // bingo
    {0, 2, 2, 1, 1, -0.5f, 1, 0, 0, 0, 0, 0, -1.1f, 1.1f},                // guns
    {0, 0.5f, 0.5f, 3, 3, -1, -0.5f, -1, 0, 0.1f, 0, 0, 0, 1},            // damage
    {1, 1, 1, 1, 1, 3, 2, 3, 8, 8, 0, 1, 8, 8},                           // waypoint match
    {0, 1, 1, -0.5f, -0.6f, -1, 0, -1, 0, 0, 0, 0, 0, 0},                 // skill
    {-1, 1, 0.5f, 0.9f, 1, -0.5f, -0.5f, -1, 0, -1, 0, -1, -1, -1},       // range
    {0.75f, 1, 1, -1, -0.9f, 0.1f, 1, 1, 0, 0, 0, 1, 1, 1},               // angular advantage
    {1, 1, 2, 1, 1, 2, 1, 3, 0, 0, 0, 1, 1, 1},                           // order
    {0, 1, 1, 1, 1, -1, -1, 1, 0, 0, 0, 0, 0, 0},                         // partner
    {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, -0.1f, -0.1f, 0.25f, 0.25f},
    {-5, -5, -4, -3, -4, -5, -5, -2, -5, -1, 5, -1, 1, 2.5f},             // ground
    {-1, -1, -1, -1, -1, -1, 0, -1, 0, 0, 0, 1, 2, 2},                    // strike point
}};

// Each entry is input row, tactic column, new value. {kInputGuns, 1, 1} lowers A's 2 to 1 in the
// guns row, and the entries for columns 3 and 4 take its 1 to 0. ChangeCells works on its own
// copy, so A keeps its values.
const TacticWeights kWeightsB =
    ChangeCells(kWeightsA, {{kInputAggression, 1, 1},
                            {kInputAggression, 6, -0.3f},
                            {kInputGuns, 1, 1},
                            {kInputGuns, 2, 1},
                            {kInputGuns, 3, 0},
                            {kInputGuns, 4, 0},
                            {kInputDamage, 9, 1},
                            {kInputWaypointMatch, 11, 0},
                            {kInputRange, 2, 1},
                            {kInputPersistence, 10, -0.01f},
                            {kInputPersistence, 11, -0.01f}});

// The empty braces zero all cells, so the thirteen rows not set here add nothing to a score.
// Building it in a lambda that runs once lets the finished matrix be const.
const TacticWeights kWeightsC = [] {
  TacticWeights w{};
  w[kInputWaypointMatch] = {4, 1, 1, 1, 1, 4, 4, 8, 8, 8, 0, 1, 4, 4};
  w[kInputPersistence].fill(0.25f);
  // Equal to A's ground row except for the last tactic, 1.2 instead of 2.5.
  w[kInputGround] = {-5, -5, -4, -3, -4, -5, -5, -2, -5, -1, 5, -1, 1, 1.2f};
  return w;
}();

// The rows stand in the same order as in A. The damage row gives tactics 3 and 4 -1 where A gives
// 3.
const TacticWeights kWeightsD = {{
    {-1, 0.5f, 1, -1, -0.5f, -1, -0.5f, -1, 0, -1, 0, 0, -1, -0.5f},
    {-1, 0.5f, 1, -1, -0.5f, -0.5f, 0.5f, -0.5f, 0, -0.5f, 0, 0, -1, -0.5f},
    {-0.5f, 0.5f, 1, -1, -1, -0.5f, -1, -1, 0, 0, 0, 0, 1, -1},
    {-0.5f, 0.5f, 1, -0.5f, -1, -1, -1, -1, 0, 0, 0, 1, 1, 1},
    {-1, -1, -0.5f, 0.5f, 0.5f, 1, -0.5f, 0, -1, 1, 0, 0, -0.5f, -0.5f},
    {0.5f, 1, 1, -1, -1, -0.5f, 1, 0, 0, 0, 0, 0, -1, 1},
    {1, 1, 1, -1, -1, 1, 0.5f, -1, 1, -1, 0, 0, 0, -1},
    {1, 1, 1, 1, 1, 4, 4, 8, 8, 8, 0, 1, 1, 1},
    {-1, 1, 1, -0.5f, -0.5f, -1, 1, -1, 0, 0, 0, 0, 1, 0.25f},
    {-1, 1, 0.5f, 0.5f, 1, -1, -0.5f, -1, 0, -1, 0, -1, -1, -1},
    {0.75f, 1, 1, -0.5f, -1, 0.75f, 1, 1, 0, 0, 0, 1, 1, 1},
    {1, 1, 2, 1, 1, 2, 1, 3, 0, 0, 0, 1, 1, 1},
    {0, 1, 1, 1, 1, -1, -1, 1, 0, 0, 0, 0, 0, 0},
    {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f},
    {-5, -5, -4, -3, -4, -5, -5, -2, -5, -1, 5, -1, -1, -5},
    {-1, -1, -1, -1, -1, -1, 0, -1, 0, 0, 0, 1, 2, 2},
}};
