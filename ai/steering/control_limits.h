#pragma once
// The damage and skill limits that the steering laws put on an AI-flown
// plane's commands.

class CAIPilot;
class CPlaneObject;
struct SteerResult;

// Raises a damage limit below 1.0 to 1.0 in the plane. For an AI-flown plane
// (fControlMode below 1.0) the sticks are then limited by its health h =
// 0.9 x (share of the damage limit left)^2 to +-(h + 0.1), in the attack and
// evasion tactics also by its skill to +-(0.25 + 0.25005 x skill), and the
// throttle to at most h + 0.1. A plane past its damage limit has no health
// left.
void LimitControls(const CAIPilot& pilot, CPlaneObject& plane, SteerResult& result);

// The damage limit, raised to 1.0 in the plane when it is below 1.0.
float RaiseDamageLimit(CPlaneObject& plane);
