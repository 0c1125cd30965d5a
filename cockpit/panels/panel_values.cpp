/*
 * Translates between the plane's field names and the cockpit's, so that the panel code need not
 * know the plane's members. Reading takes a full snapshot by value; the sight mode alone can also
 * be written back.
 */
#include "cockpit/panels/panel_values.h"

#include "sim/plane/plane_object.h"

// The magneto and tachometer values keep their zero initialisers. The result does not follow later
// changes of the plane, so a snapshot taken before WriteSightMode still holds the old mode.
PanelValues ReadPanelValues(const CPlaneObject& plane) {
  PanelValues v;
  v.nFlapsState = plane.FlapLamp;
  v.nGearState = plane.bGearRequest;
  v.nCanopyState = plane.bCanopyOpen;
  v.nFlightCtlState = plane.AutopilotLamp;
  v.bFireLamp = plane.FireLatch;
  v.bWarningLamp = plane.WarningLatch2;
  v.bCautionLamp = plane.WarningLatch1;
  v.bSpeedBrakeLamp = plane.BrakeLamp;
  v.nCanopyLamp = plane.CanopyLamp;
  v.bFuelLowLamp = plane.LowFuelLatch;
  v.bOilPressLamp = plane.LowOilLatch;
  v.nBailOutSwitch = plane.bBailOutRequest;
  v.nTriggerSwitch = plane.TriggerLamp;
  v.nFuelArmSwitch = plane.TankSwitchLamp;
  v.nBombArmSwitch = plane.BombSwitchLamp;
  v.nJettisonSwitch = plane.JettisonSwitchLamp;
  v.bAdfMode = plane.bPadlock;
  v.nIffSwitch = plane.bTargetInfo;
  v.nFlapLamp = plane.FlapTravelState;
  v.nGearLamp = plane.GearLamp;
  v.nSightMode = ReadSightMode(plane);
  for (int i = 0; i < 4; ++i) v.nAmmoDigit[i] = plane.AmmoDigits[i];
  for (int i = 0; i < 3; ++i) {
    v.nAdfDistDigit[i] = plane.MilesDigits[i];
    v.nAdfAltDigit[i] = plane.AltDigits[i];
  }
  v.nAdfStation = plane.RadioChannel;
  v.nAdfTargetCode = plane.ShownSymbol;
  v.nSide = plane.nSide;
  // Index 0 is the right gun and 1 the left; swapping them would flash the wrong side.
  v.nGunFlashRight = plane.GunFlashFrames[0];
  v.nGunFlashLeft = plane.GunFlashFrames[1];
  return v;
}

int32_t ReadSightMode(const CPlaneObject& plane) { return plane.SelectorState; }

void WriteSightMode(CPlaneObject& plane, int32_t mode) { plane.SelectorState = mode; }
