#pragma once
// The aircraft information page's viewer: a world object (kind 0x100) of a
// world of its own that draws one aircraft model into a 192 x 144 viewport
// at (30, 35). The page drives it only through viewer commands (class
// 0x8000); the three-float commands carry their floats in a payload the
// message owns. Each frame it clears its window and, with a model shown,
// places the camera, circling the model one degree a frame while asked to.
// When the page is left (the game's bAircraftInfo cleared), or when a step
// fails (reported once, where it failed), it asks the system process to
// delete it and then its world, and the page stays.

#include <cstdint>

#include "core/vec3.h"
#include "render/world/world_object.h"

class CModelInstance;

// Viewer commands (class 0x8000): value1, value2 (float bits) or data.
enum ACInfoCommand : int32_t {
  kShowModel = 0,      // value1: model index
  kCameraDistance = 1, // value2
  kCameraForward = 2,  // data: three floats
  kCameraUp = 3,       // data
  kModelPosition = 4,  // data
  kModelForward = 5,   // data: the first orientation row
  kModelRight = 6,     // data: the second orientation row
  kAutoRotate = 7,     // value1 on/off, value2 the start angle in degrees
};

class ACInfoObject : public CWorldObject {
 public:
  // Sets its viewport and the world's fog range.
  ACInfoObject(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
               CWorld* world);
  // Unloads the model shown.
  ~ACInfoObject() override;

  // The viewport: (30, 35), 192 x 144, both scales 96; 0 (reported, and the
  // object failed) without a device or when the device refuses it.
  int InitDirectXObjects() override;
  // Always 1: a failure deletes the viewer instead of failing the frame.
  int Execute() override;
  // Shows model `modelIndex` in place of the one shown; 0 when the viewer
  // does not show that index ("Illegal Model # %d") or it did not load.
  int SelectModel(int32_t modelIndex);

  int32_t bAutoRotate = 0;
  int32_t RotateAngle = 0;  // degrees
  Vec3 CamEye{0, 0, 0};
  Vec3 CamForward{1, 0, 0};
  Vec3 CamUp{0, 1, 0};  // the horizontal direction to the camera's right
  float CamDistance = 0;
  int32_t LoadedModel = -1;
  CModelInstance* pInstance = nullptr;
  int32_t bDeletePosted = 0;

 private:
  int ApplyCommand(const ProcessMsg& msg);
  int ClearWindow();
  void Circle();
  void CopyPoseToModel();
  void UnloadShownModel();
  // Posts the deletion of the viewer and then of its world.
  int DeleteWithWorld();
};
