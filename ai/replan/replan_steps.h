#pragma once
// The steps of CAIPilot::Replan, in the order it runs them.

#include <cstdint>

class CAIPilot;
class CPlaneObject;

// The enemy that scores best (lowest): distance, plus penalties outside the
// view cone and across the cloud deck, plus ten times the opening speed;
// the previous winner counts 0.9 of its score. Sets pScoredTarget and the
// lock counter.
void ScoreEnemies(CAIPilot& pilot, const CPlaneObject& plane);

// Tests arrival at the current waypoint: posts its messages, moves on and
// sets up the next waypoint's tactic; or sets up a changed waypoint tactic.
void FollowWaypoints(CAIPilot& pilot, CPlaneObject& plane);

// The target: the mission's, unless the scored enemy is at most half as
// far. An assigned target that is destroyed, or of the plane's own side, is
// none.
void ChooseTarget(CAIPilot& pilot, const CPlaneObject& plane);

// The tactic of highest score over the sixteen situation inputs; a plane
// short of fuel jumps to its last waypoint and flies that waypoint's tactic.
void ChooseTactic(CAIPilot& pilot, CPlaneObject& plane);

// 1 when the plane is of another side than `plane`.
bool IsEnemyOf(const CPlaneObject& other, const CPlaneObject& plane);
