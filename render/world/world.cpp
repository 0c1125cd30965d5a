/*
 * Keeps the contents of a scene: models are added under an index, visual instances are made from
 * them and filed in one of five render lists, and queries about objects, the ground and the world
 * box are answered. A model has to be added before CreateVisual can find it, and RemoveVisual
 * needs the list number the visual was created with. Models and visuals are deleted here, but
 * world objects only lose their links to them and are left to the system process. Points in
 * simulation axes are converted to render axes before the land map is asked.
 */
#include "render/world/world.h"

#include <algorithm>
#include <new>

#include "core/error_report.h"
#include "core/system_requests.h"
#include "core/tamrel_file.h"
#include "platform/d3d/execute_buffer.h"
#include "render/land/land_instance.h"
#include "render/land/map_model.h"
#include "render/model/material.h"
#include "render/model/model.h"
#include "render/model/model_loader.h"
#include "render/sky/sky_instance.h"
#include "render/model/texture.h"
#include "render/model/visual_instance.h"
#include "render/world/world_object.h"

CWorld::CWorld(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
               CViewObj* view)
    : CProcessObj(game, executeList, postOffice, gameHandle, WORLD_PROCESS_ID, 0, 0), pView(view) {
  if (pView) pView->pWorld = this;
  if (!InitDirectXObjects()) bFailed = 1;
  CreateStateBuffers();
}

CWorld::~CWorld() {
  // Another world may have registered itself in the view since; clearing the pointer
  // unconditionally would detach that one.
  if (pView && pView->pWorld == this) pView->pWorld = nullptr;
  Clear();
  delete pTextureArchive;
  // An object that outlives the world (a kind no deletion mask covered)
  // must not reach back into it when it is deleted.
  for (auto* node = Objects.pHead; node; node = node->pNext) node->pItem->pWorldNode = nullptr;
  Objects.FreeNodes();
}

int CWorld::RestoreDirectXObjects() { return RestoreAllTextures(); }

template <class T>
void CWorld::DeleteVisuals(WorldList<T>& list) {
  // Works from the head until the list is empty, so no next pointer has to be saved while nodes
  // disappear.
  while (list.pHead) {
    delete list.pHead->pItem;
    list.Unlink(list.pHead);
  }
}

void CWorld::DeleteModels() {
  while (Models.pHead) {
    delete Models.pHead->pItem;
    Models.Unlink(Models.pHead);
  }
  // The map was one of the models: nothing may reach it any more.
  pLandMap = nullptr;
}

void CWorld::DeleteExtraMaterials() {
  while (MaterialListNode* node = ExtraMaterials.pHead) {
    // The head moves on before the node is deleted, since its pNext cannot be read afterwards.
    ExtraMaterials.pHead = node->pNext;
    delete node->pMaterial;
    delete node;
  }
  ExtraMaterials.Count = 0;
}

void CWorld::Clear() {
  // The objects stay until the system process deletes them; their visuals
  // go now, so none may keep pointing at its own.
  for (auto* node = Objects.pHead; node; node = node->pNext) node->pItem->pVisual = nullptr;
  // Visuals go before the models that created them, and the textures last, when no model or extra
  // material of this world is left.
  DeleteVisuals(LandList);
  DeleteVisuals(ShadowList);
  DeleteVisuals(TargetList);
  DeleteVisuals(MovingList);
  DeleteVisuals(SkyList);
  DeleteModels();
  DeleteExtraMaterials();
  UnloadAllTextures();
  DeleteAllTextures();
}

int CWorld::LoadModel(const char* name, int32_t modelIndex) {
  CModel* model = LoadModelFile(name, modelIndex, pTextureArchive);
  if (!model) return 0;
  return AddModel(model);
}

int CWorld::AddModel(CModel* model) {
  if (!Models.Append(model)) {
    // Ownership passes with the call, even on failure: after a 0 the caller must not touch the
    // model.
    delete model;
    return 0;
  }
  // A later map takes over the pointer, but the earlier one stays in Models and is still found by
  // its index.
  if (model->type == kModelMap) pLandMap = model;
  return 1;
}

CModel* CWorld::FindModel(int32_t modelIndex) const {
  for (auto* node = Models.pHead; node; node = node->pNext) {
    if (node->pItem->modelIndex == modelIndex) return node->pItem;
  }
  return nullptr;
}

void CWorld::UnloadModel(int32_t modelIndex) {
  for (auto* node = Models.pHead; node; node = node->pNext) {
    if (node->pItem->modelIndex != modelIndex) continue;
    CModel* model = node->pItem;
    Models.Unlink(node);
    // Ground queries must not reach the deleted map. An earlier map still in Models does not take
    // its place, so the ground becomes sea level until another map is added.
    if (model == pLandMap) pLandMap = nullptr;
    delete model;
    // Stops here because the node is already unlinked and its pNext may no longer be read.
    return;
  }
}

WorldList<CVisualInstance>* CWorld::VisualList(int32_t renderList) {
  switch (renderList) {
    case kMovingList:
      return &MovingList;
    case kTargetList:
      return &TargetList;
    case kShadowList:
      return &ShadowList;
    default:
      // Land and sky lists hold their own item types and cannot be returned as this one, so
      // callers handle those two numbers first.
      return nullptr;
  }
}

namespace {

// Appends the visual to the list when it is of the list's class; false
// leaves it unlisted.
template <class T>
bool AppendAs(WorldList<T>& list, CVisualInstance* visual) {
  T* item = dynamic_cast<T*>(visual);
  return item && list.Append(item);
}

}  // namespace

CVisualInstance* CWorld::CreateVisual(int32_t modelIndex, int32_t renderList) {
  CModel* model = FindModel(modelIndex);
  if (!model) return nullptr;
  // Tested before the instance is made, so a bad number such as 0 or 6 leaves nothing to clean up.
  if (renderList < kMovingList || renderList > kShadowList) {
    ReportError("Unknown List.");
    return nullptr;
  }
  CVisualInstance* visual = model->CreateVisualInstance();
  if (!visual) return nullptr;
  bool listed = false;
  if (renderList == kLandList) {
    listed = AppendAs(LandList, visual);
  } else if (renderList == kSkyList) {
    listed = AppendAs(SkyList, visual);
  } else {
    // Only 1, 3 and 5 can get here, and VisualList has a list for each of them, so the pointer is
    // not null.
    listed = VisualList(renderList)->Append(visual) != nullptr;
  }
  if (!listed) {
    // Nobody would ever delete an unlisted visual.
    delete visual;
    return nullptr;
  }
  return visual;
}

namespace {

template <class T>
void RemoveFrom(WorldList<T>& list, CVisualInstance* visual) {
  for (auto* node = list.pHead; node; node = node->pNext) {
    // The visual passed in is only compared, not dereferenced, until a node with the same pointer
    // turns up.
    if (static_cast<CVisualInstance*>(node->pItem) == visual) {
      list.Unlink(node);
      delete visual;
      return;
    }
  }
}

}  // namespace

void CWorld::RemoveVisual(CVisualInstance* visual, int32_t renderList) {
  if (renderList == kLandList) {
    RemoveFrom(LandList, visual);
  } else if (renderList == kSkyList) {
    RemoveFrom(SkyList, visual);
  } else if (auto* list = VisualList(renderList)) {
    RemoveFrom(*list, visual);
  }
}

ObjectListNode* CWorld::GetObjectsOfKind(uint32_t kindMask, bool* outOfMemory) const {
  if (outOfMemory) *outOfMemory = false;
  ObjectListNode* head = nullptr;
  // Points at the link to fill next, first the head and then the last entry's pNext, so appending
  // keeps the order without a special case for the first entry.
  ObjectListNode** tail = &head;
  for (auto* node = Objects.pHead; node; node = node->pNext) {
    if ((uint32_t(node->pItem->nKind) & kindMask) == 0) continue;
    auto* entry = new (std::nothrow) ObjectListNode{node->pItem, nullptr};
    if (!entry) {
      FreeObjectList(&head);
      if (outOfMemory) *outOfMemory = true;
      return nullptr;
    }
    *tail = entry;
    tail = &entry->pNext;
  }
  return head;
}

void CWorld::FreeObjectList(ObjectListNode** head) {
  while (ObjectListNode* node = *head) {
    *head = node->pNext;
    delete node;
  }
}

const std::vector<CWorldObject*>& CWorld::ObjectsOfKind(uint32_t kindMask) {
  auto index = std::find_if(KindIndexes.begin(), KindIndexes.end(),
                            [kindMask](const KindIndex& kept) { return kept.mask == kindMask; });
  // A new index starts out as not current, so the block below fills it on this same call.
  if (index == KindIndexes.end()) index = KindIndexes.insert(KindIndexes.end(), KindIndex{kindMask, false, {}});
  if (!index->current) {
    // The vector is refilled in place: a reference from an earlier call with this mask stays valid
    // but now shows the new contents.
    index->objects.clear();
    for (auto* node = Objects.pHead; node; node = node->pNext) {
      if (uint32_t(node->pItem->nKind) & kindMask) index->objects.push_back(node->pItem);
    }
    index->current = true;
  }
  return index->objects;
}

void CWorld::ObjectJoinedOrLeft(int32_t kind) {
  for (KindIndex& index : KindIndexes) {
    // With a kept mask of 6, an object of kind 4 marks the index stale (4 & 6 is not 0), while one
    // of kind 8 leaves it alone.
    if (uint32_t(kind) & index.mask) index.current = false;
  }
}

void CWorld::DeleteObjectsOfKind(uint32_t kindMask) {
  for (auto* node = Objects.pHead; node; node = node->pNext) {
    if (uint32_t(node->pItem->nKind) & kindMask) Post(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, {}, {}, node->pItem);
  }
}

void CWorld::GetGroundHeight(const Vec3& point, float& height, Vec3& normal) const {
  height = -point.z;
  normal = {0.0f, 0.0f, -1.0f};
  if (!pLandMap) return;
  // Simulation (100, 200, -3000) becomes render (200, 3000, 100): east, altitude, north.
  const float render[3] = {point.y, -point.z, point.x};
  float up[3] = {0.0f, 1.0f, 0.0f};
  height = static_cast<CMapModel*>(pLandMap)->GetGroundHeight(render, up);
  // The inverse of the conversion above. Flat ground, up = (0, 1, 0), gives (0, 0, -1), the same
  // normal as without a map.
  normal = {up[2], up[0], -up[1]};
}

int32_t CWorld::GetTerrainType(const Vec3& point) const {
  if (!pLandMap) return 0;
  const float render[3] = {point.y, -point.z, point.x};
  return static_cast<CMapModel*>(pLandMap)->GetTerrainType(render);
}

void CWorld::SetWorldBox(const Vec3& minCorner, const Vec3& maxCorner) {
  WorldBox[0] = minCorner.x;
  WorldBox[1] = minCorner.y;
  WorldBox[2] = minCorner.z;
  WorldBox[3] = maxCorner.x;
  WorldBox[4] = maxCorner.y;
  WorldBox[5] = maxCorner.z;
}

int CWorld::SphereInWorldBox(const Vec3& centre, float radius) const {
  // z grows downward, so its tests run the other way from x and y. With the bottom at 100, a
  // centre at z 130 with radius 20 is outside (110 > 100), while radius 30 just touches and
  // passes.
  if (centre.x + radius < WorldBox[0] || centre.y + radius < WorldBox[1] || centre.z - radius > WorldBox[2]) return 0;
  if (centre.x - radius > WorldBox[3] || centre.y - radius > WorldBox[4] || centre.z + radius < WorldBox[5]) return 0;
  return 1;
}

void CWorld::SetCamera(const Vec3& position, const Vec3& forward, const Vec3& right) {
  vCamPos = position;
  vCamForward = forward;
  vCamRight = right;
  // The next camera step clears this flag and leaves the vectors alone, so the placement has to be
  // repeated for each frame that needs it.
  bCameraSet = 1;
}
