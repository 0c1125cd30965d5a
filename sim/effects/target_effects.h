#pragma once
// The effects of a destroyed ground target: a smoke column at its foot and
// an explosion at its centre, both as large as the target's effect scale.

class CTargetGroupObject;
struct CTarget;

void StartTargetDestroyedEffects(CTargetGroupObject& object, const CTarget& target);
// Makes the target groups start these effects.
void InstallTargetEffects();
