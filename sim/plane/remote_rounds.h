#pragma once
// Whether a round another machine reports could have left the guns of its
// shooter's aircraft as this machine sees that aircraft: the aircraft is
// alive and its holder's states keep coming, the round starts near where
// the aircraft's last state, moved on by its speed, puts it at the round's
// clock, and it flies out along the aircraft's nose at the guns' muzzle
// speed. A round from anywhere else, or at another speed, is dropped.

class CPlaneObject;
struct NetGunFire;

// The shooter is the aircraft of the round's slot, as this machine flies
// it from its holder's states; now is this machine's network clock, and
// clockUncertainty how far it may be from the host's (s); the shooter's
// clock may be up to half a second off the host's besides.
bool IsRoundOfShooter(const CPlaneObject& shooter, const NetGunFire& round, float now, float clockUncertainty);
