#pragma once
// Hands the flight builder the makers of the flight's processes that live
// above the simulation: the cockpit and the black-out overlay.

void InstallFlightProcessMakers();

// Hands the flight builder the makers of each aircraft's AI pilot and flight
// model, by the aircraft's type code.
void InstallAircraftMakers();
