#pragma once
// A flight world for ordnance and smoke: the aircraft fixture plus the
// stand-in ordnance (102), smoke (103) and crater (104) models of the data
// set. Frames run every ordnance and smoke object
// at a chosen frame time; a listener collects deletion requests, sounds and
// impact messages.

#include <algorithm>
#include <vector>

#include "core/process_ids.h"
#include "core/system_requests.h"
#include "render/model/model_instance.h"
#include "render/model/object_model.h"
#include "sim/ordnance/ordnance_obj.h"
#include "sim/smoke/smoke_obj.h"
#include "tests/sim/plane_fixture.h"
#include "tools/writers/effect_models.h"

namespace kelvo_test {

// A model of one square under each key.
inline writers::ObjectModelFile KeyedSquares(const std::vector<int32_t>& keys) {
  writers::ObjectModelFile model;
  model.materials = {PlainMaterial("Skin")};
  for (int32_t key : keys) model.variants.push_back({"v", key, {Lod(0, {Square("Skin", 0, 0, 0)})}});
  return model;
}

struct OrdnanceFixture : PlaneFixture {
  OrdnanceFixture() {
    game.bFlight = 1;
    AddModelFile(COrdnanceObj::kModelIndex, writers::BuildOrdnanceModel());
    AddModelFile(CSmokeObj::kModelIndex, writers::BuildSmokeModel());
    AddModelFile(COrdnanceObj::kCraterModelIndex, writers::BuildCraterModel());
  }

  void AddModelFile(int32_t index, const writers::ObjectModelFile& file) {
    std::unique_ptr<CModel> model = ReadModelBytes(writers::WriteObjectModel(file), index);
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(world->AddModel(model.release()), 1);
  }

  void AddKeyed(int32_t index, const std::vector<int32_t>& keys) { AddModelFile(index, KeyedSquares(keys)); }

  COrdnanceObj* Make(int32_t kind, const Vec3& at, const Vec3& velocity, int32_t owner = 1) {
    auto* o = new COrdnanceObj(&game, &executeList, &postOffice, &gameHandle, world.get(), kind);
    o->vPosition = at;
    o->vFlightVel = velocity;
    o->PointAlong(velocity);
    o->Owner = owner;
    Forget(o);
    return o;
  }

  CSmokeObj* MakeSmoke(int32_t type, const Vec3& at) {
    auto* s = new CSmokeObj(&game, &executeList, &postOffice, &gameHandle, world.get(), type);
    s->vPosition = at;
    Forget(s);
    return s;
  }

  // One frame at time t: every ordnance and smoke object runs once, and the
  // objects whose deletion was asked are deleted as the system process would.
  void RunFrame(double t) {
    executeList.FrameTime = t;
    std::vector<CWorldObject*> objects;
    for (auto* node = world->Objects.pHead; node; node = node->pNext) {
      if (node->pItem->nKind & (kKindOrdnance | kKindSmoke)) objects.push_back(node->pItem);
    }
    for (CWorldObject* object : objects) {
      object->Execute();
    }
    for (ProcessMsg m = system.GetMsg(); m.MsgClass; m = system.GetMsg()) {
      if (m.MsgId != kSystemDeleteProcess) continue;
      deleted.push_back(m.pData);
      delete static_cast<CProcessObj*>(m.pData);
    }
  }

  // Frames every `step` seconds from `from` until `until`, or until the
  // object is deleted; the time of the frame that deleted it, or -1.
  double RunUntilDeleted(const CWorldObject* object, double from, double until, double step = 1.0 / 60.0) {
    for (double t = from; t <= until + 1e-9; t += step) {
      RunFrame(t);
      if (IsDeleted(object)) return t;
    }
    return -1;
  }

  // A new object may take the place of a deleted one.
  void Forget(const void* object) { deleted.erase(std::remove(deleted.begin(), deleted.end(), object), deleted.end()); }

  bool IsDeleted(const void* object) const {
    return std::find(deleted.begin(), deleted.end(), object) != deleted.end();
  }

  // The variant key an object's model instance shows.
  static int32_t ShownKey(const CModelInstance* model) {
    return model && model->variant ? model->variant->key : -1;
  }

  Listener system{*this, SYSTEM_MESSAGE_CLASS};
  std::vector<void*> deleted;
};

}  // namespace kelvo_test
