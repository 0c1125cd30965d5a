#pragma once
// One aircraft of a flight: the human pilot's aircraft, a wingman, an enemy
// or a network peer's aircraft. A world object (kind 1) and so a process, and
// the shared record of the aircraft: its flight model, AI pilot, cockpit
// instruments and network code read and write these fields directly.
//
// Units: feet, seconds, slugs, pounds-force and radians (degrees only where a
// field says so). World axes x north, y east, z down (altitude is -z); body
// axes x forward, y right, z down. The rows of mOrient are the body axes in
// world coordinates.
//
// The fields the camera reads of a tracked aircraft (fHeightAboveGround,
// nAircraftType, bHuman) live in the world object base, since the renderer
// cannot see this class.

#include <cstdint>
#include <vector>

#include "core/sound_ids.h"
#include "core/vec3.h"
#include "render/world/world_object.h"

class CAIPilot;
class CFlightModel;
class CForceFeedbackMonitor;
class CModelInstance;
class CScreenObj;
struct TextMessage;
struct MovingPart;

class CPlaneObject : public CWorldObject {
 public:
  static constexpr int32_t kNumOverlayMsgs = 25;
  static constexpr int32_t kOverlayMsgLength = 51;
  static constexpr int32_t kMaxGuns = 10;
  // How fast a round leaves every gun, relative to its aircraft, ft/s.
  static constexpr float kMuzzleSpeed = 1000;
  static constexpr int32_t kNumProps = 4;
  static constexpr int32_t kNumZones = 20;
  static constexpr int32_t kNumNavPoints = 22;
  static constexpr int32_t kNumWarpPoints = 5;

  // Limit kinds of CheckLimited.
  enum LimitKind : int32_t { kLimitFuel = 1, kLimitAmmo = 2, kLimitDamage = 3 };

  // Masks: 0x40002 the human pilot's aircraft, 0x40010 an AI aircraft,
  // 0x40012 the AI aircraft that carries the camera; the streamed-sound
  // class is added to it.
  CPlaneObject(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
               CWorld* world, int32_t modelIndex, uint32_t classMask);
  // Deletes the AI pilot, the flight model, the moving-part table and the
  // force-feedback monitor; the world object base then removes the visual.
  ~CPlaneObject() override;

  int Execute() override;
  int CheckHit(const Vec3& currentPoint, float radius, int32_t shooter, const Vec3& previousPoint,
               int32_t damage) override;

  // Makes the force-feedback monitor when the game has a stick.
  void AttachForceMonitor();

  // Orientation (radians): SetOrientation writes the rows of mOrient;
  // GetAttitude reads roll, pitch and heading (0..2 pi) back.
  void SetOrientation(float roll, float pitch, float heading);
  void GetAttitude(float& roll, float& pitch, float& heading) const;

  // Guns and stores. FireGuns: the human pilot's guns, every frame, with the
  // trigger. AIFireGuns: one shot from the next fixed gun. AIAimedFire: one
  // shot from the next turret gun that can aim at the target. The releases
  // drop one pair of stores; rockets fired with old set fly without thrust.
  void FireGuns(CGame* game, int32_t fire);
  void AIFireGuns();
  void AIAimedFire(CPlaneObject* target);
  void ReleaseBombs();
  void ReleaseNapalm();
  void DropTanks();
  void FireRockets(int32_t old);

  // Atmosphere: density (slug/ft^3) at an altitude, Mach number at an
  // altitude and speed.
  static float AirDensity(float altitude);
  static float MachNumber(float altitude, float speed);
  // 1 when the resource of that kind counts for the plane in that slot, 0
  // when it is unlimited, -1 for an unknown kind (reported in the groups
  // that check it).
  int CheckLimited(CGame* game, int32_t slot, int32_t kind) const;
  void SetView(int16_t code) { ViewCode = code; }

  // Hit consequences for the human pilot's aircraft.
  void WoundRoll();
  void FailureRoll();

  // Altitude and heading hold of a human-flown aircraft, inside a step.
  void AltitudeHold();

  // The inbox of the frame: controls, keys, AI commands, finished sounds and
  // network messages; returns 1.
  int ReadControlMsgs(CGame* game);
  // Five lines of flight data for the programmer; returns 1.
  int DrawDebugText(void* deviceContext) override;

  // Views, nav points, gear, zones, territory, cockpit texts and the state
  // packet.
  void UpdateView();
  void CheckNavProgress();
  void StartWarp();
  void WarpToNavPoint(int32_t point);
  void AnimateGear();
  int IsOverDeck() const;
  // 20 + the zone index, -1 no zone (or sinking too fast), -2 over water.
  int GetLandingZone() const;
  // -1 training, 0 lost at sea, 1 friendly, 2 not friendly. With shift 1
  // the front line counts 50 miles (264000 ft) nearer the enemy's side.
  int CheckTerritory(int32_t shift, int32_t zone) const;
  void QueueOverlayMsg(const char* text);
  // Reads the cockpit message map into OverlayMsgs; 0 when the map is
  // missing, after reporting it and asking the program to end.
  int InitOverlayMsgs();
  void UpdateOverlayMsgs();
  void UpdateSpeedReadout();
  void ToggleBanner(const char* text);
  // Sends the plane's state to every player; the send's result, 0 when no
  // buffer could be had.
  int SendStatePacket(CGame* game, CPlaneObject* plane);
  void UpdateZones();

  // Flight commands of the joystick buttons, target lock and marker; the
  // radio direction readout; the autopilot.
  void HandleKeyCommand(CGame* game, int16_t buttons);
  // 1 when the game mode allows weapons and stores (not in training).
  int WeaponsAllowed() const;
  static int32_t DefaultAmmo(AircraftTypeCode typeCode);
  void UpdateRadioReadout();
  void Autopilot();


  // Shadow and bookkeeping.
  CModelInstance* pShadow = nullptr;
  CModelInstance* pTargetMarker = nullptr;
  int32_t ShadowVariant = -1;
  Vec3 vLastSmokePos{0, 0, 0};
  float fFrameDt = 0;
  float fLastFrameTime = 0;
  int32_t bGunSound = 0;
  int32_t bTrigger = 0;
  int16_t Buttons = 0;
  // Centred (-1) until a joystick reports: without one (the keyboard
  // player) no hat is ever pressed, so none ends a target lock.
  int16_t Hat = -1;
  int16_t PrevHat = -1;
  int16_t LastHat = -1;
  int32_t bSnapshot = 1;
  // The three axes (9), world velocity (3), body velocity (3), internal fuel.
  float StartState[16] = {};
  float fMarkerBlink = 0;
  // The left-battle and new-host boxes shown this flight, one per kind and
  // sender (kind << 32 | sender).
  std::vector<int64_t> ShownBoxes;

  // Cockpit message queue and texts.
  CScreenObj* pScreen = nullptr;
  TextMessage* hReadoutText = nullptr;
  TextMessage* hMsgText1 = nullptr;
  TextMessage* hMsgText2 = nullptr;
  float fMsgTime1 = 0;
  float fMsgTime2 = 0;
  char MsgLine1[50] = {};
  char MsgLine2[50] = {};
  float fNextReadout = 0;
  TextMessage* hBanner = nullptr;
  char OverlayMsgs[kNumOverlayMsgs][kOverlayMsgLength] = {};

  // Owned objects and engine kind.
  CModelInstance* pModel = nullptr;
  CAIPilot* pAIPilot = nullptr;
  CFlightModel* pFlightModel = nullptr;
  CForceFeedbackMonitor* pForceMonitor = nullptr;
  int32_t bJet = 0;
  Vec3 vPropHub[kNumProps] = {};
  Vec3 vPropAxisX[kNumProps] = {};
  Vec3 vPropAxisY[kNumProps] = {};
  Vec3 vPropAxisZ[kNumProps] = {};
  float fPropSpeed = 0;
  float fPropAngle = 0;
  int32_t NumProps = 1;
  int32_t bInputLocked = 0;
  int32_t bSpeedReadout = 1;
  int32_t bShift = 0;
  int16_t View = 0;
  int16_t PrevView = 0;
  int32_t ReturnView = 0;
  int16_t ViewCode = 0;
  float ViewOffset[3] = {12, 0, -6};

  // Identity and state flags.
  int32_t nPlaneId = 0;
  int32_t bDestroyed = 0;
  int32_t bStuckControls = 0;
  float fStuckPitch = 0;
  float fStuckRoll = 0;
  int32_t bRemoved = 0;
  int32_t bZoneReported[10] = {};
  int32_t bMarkerMade = 0;
  int32_t bIndicatedSpeed = 0;
  int32_t bDitchSound = 0;
  int32_t WingNumber = 0;

  // Motion (body values in body axes).
  Vec3 vBodyVelocity{300, 0, -21};
  Vec3 vWorldRates{0, 0, 0};
  Vec3 vRates{0, 0, 0};
  Vec3 vBodyAccel{0, 0, 0};
  Vec3 vBaseInertia{12700, 20700, 32000};
  float fAlpha = 0;
  float fBeta = 0;
  float fBaseMass = 360;
  float fSpeed = 0;
  float fAltitude = 0;

  // Fuel, damage and engine.
  float fFuel = 720;
  float fFuelLeak = 0;
  float fExtFuel = 0;
  float fControlDamage = 0;
  float fDamage = 0;
  float fFuelPressure = 17.5f;
  float fOilLeak = 0;
  float fHydraulicLoss = 0;
  float fOilPressure = 80;
  float fEngineTemp = 75;
  float fSentEngineLevel = 1.2f;
  float fSentWind = 1.2f;
  float fEngineLevel = 0;
  float fEngineSpeedLow = 100;
  float fEngineSpeedHigh = 236;
  float fPropSpool = 0.005f;
  float fJetSpool = 0.01f;
  float fRocketLaunchAngle = 0;

  // Terrain, sums and air data.
  float fHeightAhead5 = 0;
  float fHeightAhead10 = 0;
  Vec3 vGroundNormal{0, 0, -1};
  Vec3 vForce{0, 0, 0};
  Vec3 vMoment{0, 0, 0};
  Vec3 vInertia{12700, 20700, 32000};
  float fMass = 360;
  float fAirDensity = 0;
  float fDynPressure = 0;
  float fMach = 0;
  float fMaxSubStep = 1.0f / 60.0f;

  // Steering targets and controls.
  Vec3 vTargetPoint{0, 0, 0};
  Vec3 vTargetVelocity{0, 0, 0};
  float mLeaderOrient[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  // The level heading a leading human pilot's autopilot holds with no nav
  // point left to go to; zero while it holds none.
  Vec3 vApCourse{0, 0, 0};
  float fStickX = 0;
  float fStickY = 0.1f;
  float fThrottle = 0.5f;
  float fRudder = 0;
  float fFlaps = 0;
  float fGear = 0;
  int32_t NumMovingParts = 0;
  MovingPart* pMovingParts = nullptr;
  int32_t bGearMoving = 0;
  float fGearDirection = 0;
  float fGearTravelTime = 0;
  float fPitchKick = 0;
  float fBrakes = 0;
  Vec3 vApLead{0, 0, 0};
  int32_t AIOutput = 0;
  float fWindSpeed = 500;  // also the first reference speed of the propeller engines
  float fRefSpeedB = 600;
  float fCruiseSpeed = 300;
  float fCruiseFuelFlow = 0.13f;
  float fFuelFlow = 0.2f;
  float fFuelFlowHigh = 0.2f;
  float fControlMode = 3.0f;  // 3 human-flown, 0 AI-flown; below 1 the AI pilot thinks
  float fAutopilot = 1.0f;
  float fSkill = 1.0f;
  int32_t RadioChannel = 0;
  int32_t bTargetInfo = 0;
  int32_t bPadlock = 0;
  int32_t bNextTarget = 0;
  int32_t bWideSearch = 0;
  int32_t nSide = 0;
  int32_t bAltitudeHold = 0;
  // Vector mode: the AI tactic routines write a demanded body-axis motion
  // into vDemandVector instead of the controls.
  int32_t bVectorMode = 0;
  Vec3 vDemandVector{0, 0, 0};

  // Altitude hold and trim.
  float fHoldHeading = 0;
  float fHoldZ = 10000;
  float fHoldKz = 0.0015f;
  float fHoldKvz = 0.015f;
  float fHoldIntegral = 0;
  float fHoldKheading = 2.0f;
  float fHoldKroll = 3.0f;
  float fHoldKrollRate = 0.5f;
  float fHoldKpitchRate = 1.0f;
  float fPitchTrim = 0;
  float fRollTrim = 0;
  float fYawTrim = 0;
  float fTrimStickY = 0;
  float fTrimRequest = 1.0f;
  float fTrimRudder = 0;
  float fPitchCmd = 0;
  float fRollCmd = 0;
  float fYawCmd = 0;

  // Gear, limits and engine state.
  float fGearRest = 3.5f;  // main gear reference length
  float fGearHeight = 1.0f;
  float fGear2Value = 1.0f;  // right main strut
  float fGear1Value = 1.0f;  // left main strut
  int32_t bOnGround = 1;
  float fGearClearance = 0;
  int32_t bOverCarrier = 0;
  int32_t bAirborne = 0;
  int32_t bEmergencyPower = 1;  // the engine runs
  int32_t bWasRunning = 1;
  float fThrust = 0;
  int32_t bTimeAccel = 0;
  int32_t bSmallFuelLeak = 0;
  int32_t bLargeFuelLeak = 0;
  int32_t bOilFailure = 0;
  int32_t bEngineFire = 0;
  int32_t bPrevEngineFire = 0;
  int32_t bHydraulicFailure = 0;
  int32_t bHydraulicsLost = 0;
  int32_t LastKey = 0;
  int32_t HeldStickKeys = 0;  // arrow keys held down, a bit each from Left
  // The arrow keys' hold on each axis of the stick (keyboard_stick.cpp).
  struct KeyStickAxis {
    float fHeldTime = 0;      // s the axis's key has been held, quick taps counted together
    float fReleasedTime = 1;  // s since its key was let go
    float fDirection = 0;     // +1 right or back, -1 left or forward: the way of the last press
    float fKeyShare = 0;      // 0..1: the share of the last moments the key was held
    float fIntegral = 0;      // the stick's share that makes up for the aircraft's response
    float fBaseRate = 0;      // rad/s the axis turned at as the hold began, as far as a steady turn explains it
    float fSmoothedRate = 0;  // rad/s the axis turns at, its quick swings smoothed out
    int32_t bFlying = 0;      // the keys fly the aircraft by this axis
  };
  KeyStickAxis RollKeys, PitchKeys;
  int32_t LastCommand = 0;
  int32_t bInputBlocked = 0;
  int32_t bTraceStick = 0;
  int64_t LastTracedSecond = -1;  // of the flight trace
  int64_t LastWingmanTracedSecond = -1;  // of the wingman trace
  float fNetAccelDecay = 1.0f;
  int32_t nBombs = 0;
  int32_t nAmmo = 0;
  int32_t nRockets = 0;
  int32_t nNapalm = 0;
  int32_t nDropTanks = 0;
  int32_t bBombsArmed = 0;
  int32_t bRocketsDeselected = 1;
  int32_t bRocketsArmed = 0;
  int32_t bTanksArmed = 0;
  int32_t bJettisonArmed = 0;

  // Undercarriage constants of the full flight models (the main strut
  // extensions are fGear1Value and fGear2Value).
  float fMainGearSpring = 0;
  float fMainGearDamping = 0;
  Vec3 vRightMainWheel{0, 0, 0};
  Vec3 vLeftMainWheel{0, 0, 0};
  float fThirdGearSpring = 0;
  float fThirdGearDamping = 0;
  float fThirdGearLength = 0;
  Vec3 vThirdWheel{0, 0, 0};
  float fThirdStrut = 0;

  // Stores and guns (body axes, feet).
  Vec3 vBombPoints[10] = {};
  Vec3 vRocketRails[10] = {};
  Vec3 vNapalmPoints[4] = {};
  Vec3 vTankPoints[4] = {};
  int32_t NumGuns = 1;
  int32_t GunType[kMaxGuns] = {};
  int32_t RoundsPerShot = 0;
  Vec3 vGunPos[kMaxGuns] = {};
  Vec3 vGunDir[kMaxGuns] = {};
  float fMuzzleSpeed[kMaxGuns] = {};
  int32_t bTurretGun[kMaxGuns] = {};
  float fTurretCone[kMaxGuns] = {};
  int32_t GunIndex = 0;
  float fLastFireTime = 0;
  float fLastCannonTime = 0;
  float fStrength = 20;
  float fControlStrength = 20;
  Vec3 vHalfSize{30, 30, 8};
  int32_t nFormationSlot = 3;
  int32_t FlightPosition = 1;
  int32_t TimeOfDay = 0;

  // Pitch loop of the full flight models and the AI steering gains.
  float fPitchLoopQLow = 0;
  float fPitchLoopQHigh = 0;
  float fPullLoadGain = 0;
  float fPushLoadGain = 0;
  float fPitchLoopGain = 0;
  float fPitchLoopElevator = 0;
  float fPitchLoopQRef = 0;
  float fPitchLoopStepLimit = 0;
  float fPitchDampGain = 0;
  float fSteerLead = 0;
  float fSteerNearRange = 0;
  float fSteerRollGain = 0;
  float fSteerNearFloor = 0;
  float fSteerBankLevel = 0;
  float fSteerRollMatch = 0;
  float fSteerRollDamp = 0;
  float fSteerPitchGain = 0;
  float fSteerPitchLevel = 0;
  float fSteerPitchMatch = 0;
  float fSteerPitchDamp = 0;
  float fSteerYawMatch = 0;
  float fSteerYawSpeed = 0;
  float fSteerYawDamp = 0;
  float fSteerThrottleGain = 0;
  float fSteerRollVel = 0;
  float fSteerThrottleAccel = 0;
  float fThrottleTrim = 0;
  float fThrottleTrimRate = 0;
  float fRollDampLowQ = 2;
  float fRollDampQLow = 25.6f;
  float fRollDampQHigh = 102.3f;
  float fPitchDampLowQ = 0.5f;
  float fPitchDampQLow = 25.6f;
  float fPitchDampQHigh = 102.3f;
  float fStationLead = 10;

  // Warp points, autopilot gains, hits, bail-out, wounds, landing zones,
  // target lock and navigation.
  float WarpHeading[kNumWarpPoints] = {};
  float WarpX[kNumWarpPoints] = {};
  float WarpY[kNumWarpPoints] = {};
  float WarpZ[kNumWarpPoints] = {};
  int32_t WarpIndex = 0;
  int32_t bWarpRequest = 0;
  float WarpFrom[2] = {29, 37};
  int32_t WarpWaypoint[kNumWarpPoints] = {};
  int32_t WarpRoutePoint[kNumWarpPoints] = {};
  int32_t NavJumpValue = 0;
  float ApGains[20] = {6.0f, 2.0f,  0.0025f, 0.2f,  0.5f,  1000.0f, 0.3f, 0.001f, 0.2f, 0.5f,
                       0.1f, 0.01f, 1.0f,    0.003f, 0.01f, 0.25f,   0.01f, 0.0f,  0.0001f, 10.0f};
  SoundId NextHitSound = kFirstHitSound;  // the hit sound the human's next hit plays
  int32_t SelectedPlaneId = -1;
  int32_t TargetIndex = 0;
  float fBailOutInterval = 3.0f;
  int32_t HitBy = -1;
  float HitAttitude[3] = {};
  int32_t BailOutKind = 0;
  int32_t bPilotAboard = 1;
  int32_t BailOutsLeft = -1;
  float fBailOutTimer = 0;
  int32_t bBailedOut = 0;
  int32_t bPilotWounded = 0;
  int32_t bWoundEffect = 0;
  int32_t bInvulnerable = 0;
  Vec3 ZoneCentre[kNumZones] = {};
  Vec3 ZoneHalf[kNumZones] = {};
  int32_t ZoneSide[kNumZones] = {};
  int32_t bTargetLock = 0;
  int32_t LockedTarget = -1;
  int32_t LockDirection = 0;
  Vec3 LockViewDir[10] = {};
  Vec3 NavTable[kNumNavPoints] = {};

  // Radio readout and cockpit lamp states.
  CPlaneObject* pContact = nullptr;
  int32_t PrevTargetInfo = 0;
  int32_t PrevPadlock = 0;
  int32_t ReadoutSymbol = 0;
  float ReadoutBearing = 0;
  float ReadoutMiles = 0;
  float ReadoutAltitude = 0;
  int32_t bReadoutNone = 0;
  int32_t FlapLamp = 0;
  int32_t bGearRequest = 0;
  int32_t bCanopyOpen = 0;
  int32_t AutopilotLampCopy = 0;
  int32_t LowFuelLamp = 0;
  int32_t LowFuelLatch = 0;
  int32_t LowOilLamp = 0;
  int32_t LowOilLatch = 0;
  int32_t FireLamp = 0;
  int32_t FireLatch = 0;
  int32_t WarningLamp2 = 0;
  int32_t WarningLatch2 = 0;
  int32_t WarningLamp1 = 0;
  int32_t WarningLatch1 = 0;
  int32_t BrakeLamp = 0;
  int32_t CanopyLamp = 0;
  float fCanopyLampTimer = 0;
  int32_t bBailOutRequest = 0;
  int32_t TriggerLamp = 1;
  int32_t TankSwitchLamp = 1;
  int32_t BombSwitchLamp = 1;
  int32_t JettisonSwitchLamp = 0;
  int32_t RocketSwitchLamp = 0;
  int32_t FlapTravelState = 0;
  float fFlapTravelTimer = 0;
  int32_t GearLamp = 0;
  float fGearLampTimer = 0;
  int32_t SelectorState = 0;
  int32_t AmmoDigits[4] = {};
  int32_t MilesDigits[3] = {};
  int32_t AltDigits[3] = {};
  int32_t ShownSymbol = 0;
  int32_t GunFlashFrames[2] = {};
  int32_t bExternalTarget = 0;
  int32_t bExternalMap = 0;
  int32_t ContactLamp = 0;
  int32_t AutopilotLamp = 0;
  int32_t FormationLamp = 0;
  int32_t AutopilotLevelLamp = 0;
  // The radio frequency selector (nothing tunes it) and the frequency its
  // display shows, written by the cockpit's radio panel.
  int32_t nRadioFreq = 0;
  int32_t nRadioFreqDisp = 0;

  // Smoke point, spawn time and leaders.
  Vec3 vSmokePoint{0, 0, 0};
  float fSpawnTime = 0;
  // Frame time at which the crashed human aircraft of a custom combat
  // without damage limits or of a modem game restarts; 0 when none is due.
  double CrashRestartTime = 0;
  CPlaneObject* pLeader = nullptr;
  CPlaneObject* pFlightLeader = nullptr;

 private:
  void SetStartingStores();
  void SetLandingZonesAndNavPoints();
};

// The slot of the aircraft whose pilot asked to bail out (-1 none): set by
// the bail-out key, cleared when the pilot has jumped.
extern int32_t BailOutPlaneId;
