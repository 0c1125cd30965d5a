#pragma once
// How an aircraft finds the others in its world.

class CPlaneObject;
class CWorld;

// The first aircraft of the world's object list whose bHuman is set; null
// when there is none.
CPlaneObject* HumanPlaneOf(const CWorld* world);
