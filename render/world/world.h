#pragma once
// The world: the scene of a flight (and of the aircraft information page's
// turning model). A process (id 3) that owns the loaded models, the list of
// world objects and five render lists of visual instances, and that holds
// the camera, the fog and light state buffers and the terrain map.
//
// Simulation positions are in feet with x north, y east, z down (altitude =
// -z). Render axes are x east, y up, z north: a simulation point (x, y, z)
// is the render point (y, -z, x).

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "core/process.h"
#include "core/vec3.h"
#include "render/view/view_obj.h"
#include "render/world/world_list.h"

class CExecuteBatch;
class CLandInstance;
class CMaterial;
class CModel;
class CSkyInstance;
class CVisualInstance;
class CWorldObject;
class TamrelFile;

namespace platform::d3d {
class Device;
class ExecuteBuffer;
struct LightDesc;
}  // namespace platform::d3d

// The render lists, by the number callers pass.
enum RenderListNumber : int32_t {
  kMovingList = 1,  // aircraft, ships, ordnance, smoke, bail-out pilots, the information page's model
  kLandList = 2,    // land blocks
  kTargetList = 3,  // target groups
  kSkyList = 4,     // sky dome and cloud deck
  kShadowList = 5,  // aircraft shadows and craters
};

// One node of a list made by CWorld::GetObjectsOfKind.
struct ObjectListNode {
  CWorldObject* pObject = nullptr;
  ObjectListNode* pNext = nullptr;
};

// A singly linked list of the materials the world owns.
struct MaterialListNode {
  CMaterial* pMaterial = nullptr;
  MaterialListNode* pNext = nullptr;
};
struct MaterialList {
  MaterialListNode* pHead = nullptr;
  int32_t Count = 0;
};

// The one-instruction state buffers of the pass, in the order they are made.
enum StateBufferIndex : int32_t {
  WorldMatrixBuffer,
  FlatBuffer,
  GouraudBuffer,
  FogOffBuffer,
  FogOnBuffer,
  OpaqueBlendBuffer,
  AlphaTestBuffer,
  BlendOffBuffer,
  BlendOnBuffer,
  kStateBufferCount
};

// The world registers itself as the scene of the 3D view, which draws it
// once a frame through RenderFrame.
class CWorld : public CProcessObj, public CViewScene {
 public:

  CWorld(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle, CViewObj* view);
  ~CWorld() override;

  void ReleaseDirectXObjects() override {}
  int InitDirectXObjects() override { return 1; }
  // Restores every lost texture; 0 when one could not be restored.
  int RestoreDirectXObjects() override;
  // The camera step of the frame (always 1): the camera object's ViewMode
  // chooses a cockpit view or an external view of its pViewTarget. A
  // camera set from outside this frame (SetCamera) is left alone.
  int Execute() override;

  // Deletes every visual of the render lists, every model and every extra
  // material, and empties the global texture list. World objects stay,
  // without their visuals.
  void Clear();

  void SetTextureArchive(TamrelFile* archive) { pTextureArchive = archive; }
  // Loads "<name>.mdl" as the model of that index; 0 when the loader failed
  // (it has reported why). Loading an index twice keeps both; lookups find
  // the first.
  int LoadModel(const char* name, int32_t modelIndex);
  // Appends a loaded model, which the world then owns; a terrain map model
  // becomes the land map. 0 (and the model deleted) when no node could be
  // allocated.
  int AddModel(CModel* model);
  // Unlinks and deletes the first model of that index, if any.
  void UnloadModel(int32_t modelIndex);
  CModel* FindModel(int32_t modelIndex) const;

  // A new instance of the first model of that index, appended to render
  // list 1-5. Null without a message when there is no such model; another
  // list number reports "Unknown List." and makes no instance.
  CVisualInstance* CreateVisual(int32_t modelIndex, int32_t renderList);
  // Unlinks the visual from that list and deletes it; a visual not in the
  // list is left alone.
  void RemoveVisual(CVisualInstance* visual, int32_t renderList);

  // A new list of every object whose kind shares a bit with the mask, in
  // object-list order, or null when none does. When nodes run out the
  // partial list is freed, null comes back and outOfMemory (when given) is
  // set, so a caller can tell "none" from "out of memory".
  ObjectListNode* GetObjectsOfKind(uint32_t kindMask, bool* outOfMemory = nullptr) const;
  // Frees every node of the list and sets the head to null.
  static void FreeObjectList(ObjectListNode** head);
  // The same objects as GetObjectsOfKind lists, kept between calls for each
  // mask asked and listed again only after an object of one of its kinds
  // joined or left the world: what each round in flight tests its path
  // against, without walking every object (the rounds among them) each time.
  const std::vector<CWorldObject*>& ObjectsOfKind(uint32_t kindMask);
  // Every world object reports joining and leaving the object list; its
  // kind never changes in between.
  void ObjectJoinedOrLeft(int32_t kind);
  // Asks the system process to delete every object of those kinds; the
  // objects stay in the object list until it does.
  void DeleteObjectsOfKind(uint32_t kindMask);

  // Height of the point above the ground (negative below it) and the ground
  // normal, simulation axes. Without a terrain map the ground is sea level.
  void GetGroundHeight(const Vec3& point, float& height, Vec3& normal) const;
  // 1 land, 0 water; 0 without a terrain map.
  int32_t GetTerrainType(const Vec3& point) const;

  // minCorner's z is the lower bound of height (the largest z), maxCorner's
  // the upper.
  void SetWorldBox(const Vec3& minCorner, const Vec3& maxCorner);
  // 0 when the sphere lies wholly outside the world box; touching counts as
  // inside.
  int SphereInWorldBox(const Vec3& centre, float radius) const;
  // Places the camera from outside for this frame.
  void SetCamera(const Vec3& position, const Vec3& forward, const Vec3& right);
  const float* CameraPosition() const override { return &vCamPos.x; }
  const float* CameraForward() const override { return &vCamForward.x; }
  const float* CameraRight() const override { return &vCamRight.x; }
  // The colour the view clears to (each byte modulo 256); 1 on success.
  int SetBackgroundColor(int32_t red, int32_t green, int32_t blue);

  // The pass (drawing, lights and fog).
  int RenderFrame() override;
  void SortRenderLists();
  int CreateStateBuffers() override;
  void ReleaseStateBuffers() override;
  void ReleaseModelBuffers() override;
  void ReleaseSunLight() override;
  int SetAmbientLight(int32_t red, int32_t green, int32_t blue);
  int ApplyFogColor();
  int ApplyFogRange();
  int SetSunLight(float north, float east, float down, int32_t red, int32_t green, int32_t blue);

  CViewObj* pView;
  WorldList<CWorldObject> Objects;
  WorldList<CModel> Models;
  WorldList<CVisualInstance> MovingList;
  MaterialList ExtraMaterials;
  WorldList<CLandInstance> LandList;
  WorldList<CVisualInstance> TargetList;
  WorldList<CSkyInstance> SkyList;
  WorldList<CVisualInstance> ShadowList;
  CModel* pLandMap = nullptr;  // the terrain map: the map model loaded last
  // Min x, min y, max z, max x, max y, min z (simulation axes).
  float WorldBox[6] = {-105600.0f, -105600.0f, 100.0f, 105600.0f, 105600.0f, -70000.0f};
  int32_t SunColor[3] = {255, 255, 255};
  float SunDirection[3] = {0.0f, -1.0f, 0.0f};  // render axes
  std::unique_ptr<platform::d3d::ExecuteBuffer> StateBuffers[kStateBufferCount];
  std::unique_ptr<platform::d3d::LightDesc> pSunLight;
  void* pLastTracked = nullptr;
  TamrelFile* pTextureArchive = nullptr;
  int32_t bCameraSet = 0;
  int32_t bCockpitView = 0;
  int32_t bFlyByFixed = 0;
  int32_t bWorldMatrixSet = 0;
  Vec3 vCamPos{0, 0, 0};
  Vec3 vCamGoal{0, 0, 0};
  Vec3 vPrevTargetPos{0, 0, 0};
  Vec3 vCamVelocity{0, 0, 0};
  float CamSpring = 0.01f;
  float CamDamping = 0.12f;
  float CamPush = 0.1f;
  float CamMinDistance = 50.0f;
  Vec3 vCamForward{0, 0, 0};
  Vec3 vCamRight{0, 0, 0};
  CWorldObject* pCameraObject = nullptr;
  // The fixed point of the fly-by view, set at its first use in a world and
  // shared by every world of the run.
  static Vec3 FlyByPoint;

 private:
  struct KindIndex {
    uint32_t mask = 0;
    bool current = false;
    std::vector<CWorldObject*> objects;
  };
  // A list, so the objects handed out stay where they are when another
  // mask is added.
  std::list<KindIndex> KindIndexes;

  // The camera modes.
  void FollowFromOutside(int32_t view);
  void LookFromCockpit(int32_t view);

  template <class T>
  void DeleteVisuals(WorldList<T>& list);
  void DeleteModels();
  void DeleteExtraMaterials();
  WorldList<CVisualInstance>* VisualList(int32_t renderList);

  // The pass, in drawing order.
  int RenderDirect();
  int RenderBatched();
  int RenderLand(bool farBlocks);
  int RenderSky();
  int RenderTargets();
  int RenderMoving();
  int RenderWithWorldMatrix(CVisualInstance* visual);
  int QueueLand(CExecuteBatch& batch, bool farBlocks);
  int QueueSky(CExecuteBatch& batch);
  int QueueModels(CExecuteBatch& batch);
  int ExecuteState(StateBufferIndex buffer, const char* failure);
  int SetWorldMatrix();
  void ResetCachedStates();
  // Lists other than the moving one draw what lies less than 100 ft below
  // the bottom of the world box.
  bool AboveBoxBottom(float down) const { return down - 100.0f < WorldBox[2]; }

  // Device objects, on the view's device.
  platform::d3d::Device* SceneDevice() const;
  int BuildStateBuffer(StateBufferIndex buffer);
  int SetSunLightObject();
};
