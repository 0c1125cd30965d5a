#pragma once
// What the panel indicators show of the bound plane, under the names the
// cockpit gives them, taken from the plane's own lamp, switch and readout
// fields in this one place:
//   nFlapsState = FlapLamp, nFlapLamp = FlapTravelState,
//   nGearState = bGearRequest, nGearLamp = GearLamp,
//   nCanopyState = bCanopyOpen, nCanopyLamp = CanopyLamp,
//   nFlightCtlState = AutopilotLamp, bFireLamp = FireLatch,
//   bWarningLamp = WarningLatch2 (the heavier faults),
//   bCautionLamp = WarningLatch1 (the lighter ones), bFuelLowLamp =
//   LowFuelLatch, bOilPressLamp = LowOilLatch, bSpeedBrakeLamp = BrakeLamp,
//   nBailOutSwitch = bBailOutRequest, nTriggerSwitch = TriggerLamp,
//   nFuelArmSwitch = TankSwitchLamp, nBombArmSwitch = BombSwitchLamp,
//   nJettisonSwitch = JettisonSwitchLamp, nSightMode = SelectorState,
//   nAmmoDigit = AmmoDigits, bAdfMode = bPadlock (navigation mode),
//   nIffSwitch = bTargetInfo, nAdfStation = RadioChannel,
//   nAdfTargetCode = ShownSymbol, nAdfDistDigit = MilesDigits,
//   nAdfAltDigit = AltDigits, nGunFlashRight and nGunFlashLeft =
//   GunFlashFrames[0] and [1]. The plane has no magneto or tachometer
//   switches: nMagnetoState and nTacState read 0.

#include <cstdint>

class CPlaneObject;

struct PanelValues {
  int32_t nFlapsState = 0;
  int32_t nGearState = 0;
  int32_t nCanopyState = 0;
  int32_t nFlightCtlState = 0;
  int32_t nMagnetoState = 0;
  int32_t bFireLamp = 0;
  int32_t bWarningLamp = 0;
  int32_t bCautionLamp = 0;
  int32_t bSpeedBrakeLamp = 0;
  int32_t nCanopyLamp = 0;
  int32_t bFuelLowLamp = 0;
  int32_t bOilPressLamp = 0;
  int32_t nBailOutSwitch = 0;
  int32_t nTriggerSwitch = 0;
  int32_t nFuelArmSwitch = 0;
  int32_t nBombArmSwitch = 0;
  int32_t nJettisonSwitch = 0;
  int32_t bAdfMode = 0;
  int32_t nIffSwitch = 0;
  int32_t nFlapLamp = 0;
  int32_t nGearLamp = 0;
  int32_t nSightMode = 0;
  int32_t nAmmoDigit[4] = {};     // ones, tens, hundreds, thousands
  int32_t nAdfDistDigit[3] = {};  // tenths, ones, tens of miles
  int32_t nAdfAltDigit[3] = {};   // hundreds, thousands, ten-thousands of feet
  int32_t nAdfStation = 0;
  int32_t nAdfTargetCode = 0;
  int32_t nSide = 0;
  int32_t nTacState[2] = {};
  int32_t nGunFlashRight = 0;
  int32_t nGunFlashLeft = 0;
};

PanelValues ReadPanelValues(const CPlaneObject& plane);
int32_t ReadSightMode(const CPlaneObject& plane);
// The panel's one write: the Yak-9 panels turn sight mode 1 into 2.
void WriteSightMode(CPlaneObject& plane, int32_t mode);
