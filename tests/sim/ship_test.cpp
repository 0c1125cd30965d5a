/*
 * Checks how a ship takes its data from a table by kind, how shells strike its hull, and how it
 * burns, sinks and reports its kill. A hit only adds damage and, once the strength is reached,
 * posts the kill at once; fire, sinking, blasts, smoke and the change of model wait for the next
 * Execute. The tests therefore fire with Shell, call Execute, and then look at the ship, the
 * world's objects and the recorded messages. Reading the messages also clears them, so each step
 * sees only what was posted since the last reading.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/mission_events.h"
#include "core/sound_ids.h"
#include "render/model/model_instance.h"
#include "render/model/object_model.h"
#include "sim/ordnance/ordnance_obj.h"
#include "sim/ships/ship_obj.h"
#include "sim/smoke/smoke_obj.h"
#include "tests/sim/plane_fixture.h"
#include "tools/writers/effect_models.h"

namespace {

struct ShipTest : kelvo_test::PlaneFixture {
  // The models must be in the world under the ships' kind numbers before a ship is made, since its
  // visual comes from them. The flag is set because Execute neither burns nor sinks a ship until
  // the flight is built.
  ShipTest() {
    for (int32_t kind : {CShipObj::kValleyForge, CShipObj::kHeloScow, CShipObj::kEverston}) {
      auto model = kelvo_test::ReadModelBytes(writers::WriteObjectModel(writers::BuildShipModel(600, 60)), kind);
      EXPECT_EQ(world->AddModel(model.release()), 1);
    }
    game.bFlightBuilt = 1;
  }
  CShipObj* MakeShip(int32_t kind) {
    return new CShipObj(&game, &executeList, &postOffice, &gameHandle, world.get(), 0, kind);
  }
  // A shell crossing the ship from west to east, `north` ft along its hull
  // from its position and `up` ft above it.
  int Shell(CShipObj& ship, float north, float up, int32_t damage, int32_t shooter = 3) {
    // CheckHit takes the end of the path before its start: the shell comes from 200 ft west and
    // ends 200 ft east, so it crosses the centre line. Height is subtracted because z grows
    // downwards.
    const Vec3& p = ship.vPosition;
    return ship.CheckHit({p.x + north, p.y + 200, p.z - up}, 0, shooter, {p.x + north, p.y - 200, p.z - up}, damage);
  }
  template <class T>
  std::vector<T*> Objects(uint32_t kind) {
    // The caller owns the list nodes and must free them, but not the objects, which is why the
    // returned pointers outlive the list. T has to match the kind, as the cast is not checked.
    std::vector<T*> found;
    ObjectListNode* list = world->GetObjectsOfKind(kind);
    for (ObjectListNode* node = list; node; node = node->pNext) found.push_back(static_cast<T*>(node->pObject));
    CWorld::FreeObjectList(&list);
    return found;
  }
  // Returns -1 if no variant is selected. In these tests 0 is the ship afloat and 1 the sunk one.
  int32_t Variant(CShipObj& ship) {
    auto* model = dynamic_cast<CModelInstance*>(ship.pVisual);
    return model->variant ? model->variant->key : -1;
  }
  kelvo_test::Listener events{*this, MISSION_EVENT_MESSAGE_CLASS | SOUND_CUE_MESSAGE_CLASS};
};

TEST_F(ShipTest, TakesItsTableRowAndSplitsItsHullIntoSegments) {
  struct Row {
    int32_t kind;
    Vec3 position;
    float strength;
    int32_t id;
    std::vector<float> offsets;
  };
  // Segments are 100 ft long and their centres start 50 ft behind the bow. The carrier reaches 400
  // ft either way, which gives eight centres from 350 to -350. The scow's bow is at 225, giving
  // 175, 75, -25 and -125; the last segment ends at -175, and the short rest of the stern gets
  // none.
  const std::vector<Row> rows = {
      {32, {-183916, -80801, -5}, 500, 501, {350, 250, 150, 50, -50, -150, -250, -350}},
      {33, {688548, 283795, -5}, 275, 502, {175, 75, -25, -125}},
      {35, {524155, -558087, -5}, 400, 504, {275, 175, 75, -25, -125, -225}},
  };
  for (const Row& row : rows) {
    CShipObj* ship = MakeShip(row.kind);
    EXPECT_EQ(ship->nKind, kKindShip);
    EXPECT_EQ(ship->nModelIndex, row.kind);
    EXPECT_EQ(ship->vPosition.x, row.position.x);
    EXPECT_EQ(ship->vPosition.y, row.position.y);
    EXPECT_EQ(ship->Strength, row.strength);
    EXPECT_EQ(ship->ShipId, row.id);
    ASSERT_EQ(ship->NumSegments, int32_t(row.offsets.size())) << row.kind;
    for (size_t i = 0; i < row.offsets.size(); ++i) EXPECT_EQ(ship->SegmentOffsets[i], row.offsets[i]);
    EXPECT_EQ(ship->pVisual->position[0], row.position.x);
    EXPECT_EQ(Variant(*ship), 0);
  }
}

TEST_F(ShipTest, HitsLandOnHullSegmentsOnly) {
  CShipObj* carrier = MakeShip(CShipObj::kValleyForge);
  CShipObj* scow = MakeShip(CShipObj::kHeloScow);
  struct Case {
    const char* what;
    CShipObj* ship;
    float north, up;
    int32_t shooter;
    int hit;
  };
  // A segment reaches 50 ft either side of its centre: 390 lies within 350 + 50 and 410 does not,
  // and -170 lies within -125 - 50 while -190 does not. Shooter 501 is the carrier's own id, which
  // keeps a ship from being damaged by its own explosions. The damage of 1 keeps the repeated hits
  // far from any threshold.
  const std::vector<Case> cases = {
      {"amidships", carrier, 10, 20, 3, 1},
      {"the carrier's bow segment", carrier, 390, 20, 3, 1},
      {"past the carrier's bow", carrier, 410, 20, 3, 0},
      {"over the deck", carrier, 10, 60, 3, 0},
      {"the scow's stern 50 ft have no segment", scow, -190, 20, 3, 0},
      {"the scow's last segment", scow, -170, 20, 3, 1},
      {"the ship's own blast", carrier, 10, 20, 501, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Shell(*c.ship, c.north, c.up, 1, c.shooter), c.hit) << c.what;

  // A path that ends exactly on a segment centre's plane has not crossed it.
  const Vec3& p = carrier->vPosition;
  EXPECT_EQ(carrier->CheckHit({p.x + 50, p.y, p.z}, 0, 3, {p.x + 50, p.y - 200, p.z}, 1), 0);
}

TEST_F(ShipTest, BurnsPastHalfItsStrengthAndSinksPastItsStrength) {
  CShipObj* carrier = MakeShip(CShipObj::kValleyForge);  // strength 500
  // Drops whatever was posted while the ship was being made.
  events.Take();
  // The damage adds up over the test against a strength of 500: 260 is past the half at 250, 240
  // more makes exactly 500, and 1 more makes 501. Burning and sinking need more than their limit,
  // while the kill is reported on reaching it.
  ASSERT_EQ(Shell(*carrier, 10, 20, 260), 1);
  EXPECT_TRUE(events.Take().empty()) << "not destroyed yet";
  carrier->Execute();
  EXPECT_EQ(carrier->bBurning, 1);
  EXPECT_EQ(carrier->bSunk, 0);
  EXPECT_EQ(events.Ids(), std::vector<std::string>{kelvo_test::ClassId(SOUND_CUE_MESSAGE_CLASS, kNearBlastSound)});
  auto blasts = Objects<COrdnanceObj>(kKindOrdnance);
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_EQ(blasts[0]->Kind, 999);
  EXPECT_EQ(blasts[0]->Owner, 501);
  // The blast stands 40 ft south of the point of the hit and 50 ft above it.
  EXPECT_EQ(blasts[0]->vPosition.x, carrier->HitPoint.x - 40);
  EXPECT_EQ(blasts[0]->vPosition.z, carrier->HitPoint.z - 50);
  auto smoke = Objects<CSmokeObj>(kKindSmoke);
  ASSERT_EQ(smoke.size(), 1u);
  EXPECT_EQ(smoke[0]->Type, 4);
  EXPECT_EQ(smoke[0]->fStartDelay, 3.0f);
  EXPECT_EQ(smoke[0]->fSize, 0.5f);

  // Damage equal to the strength reports the kill but does not sink it.
  ASSERT_EQ(Shell(*carrier, 10, 20, 240, 7), 1);
  std::vector<ProcessMsg> kills = events.Take();
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_EQ(kills[0].MsgId, kEventDestroyed);
  // The message names the shooter first and then the ship, whose id travels as a float.
  EXPECT_EQ(kills[0].Value1, 7);
  EXPECT_EQ(ValueToFloat(kills[0].Value2), 501.0f);
  carrier->Execute();
  EXPECT_EQ(carrier->bSunk, 0);
  EXPECT_EQ(Variant(*carrier), 0);

  // Any further hit sinks it; the kill stays reported once, with its maker.
  ASSERT_EQ(Shell(*carrier, 10, 20, 1, 8), 1);
  EXPECT_TRUE(events.Take().empty());
  carrier->Execute();
  EXPECT_EQ(carrier->bSunk, 1);
  EXPECT_EQ(Variant(*carrier), 1);
  blasts = Objects<COrdnanceObj>(kKindOrdnance);
  // The first blast is still in the world, so the one from the sinking is the second in the list.
  ASSERT_EQ(blasts.size(), 2u);
  EXPECT_EQ(blasts[1]->Kind, 40);
  EXPECT_EQ(blasts[1]->vFlightVel.z, 100.0f) << "the blast goes down with the ship";
  EXPECT_EQ(blasts[1]->vPosition.z, carrier->vPosition.z - 40);
  smoke = Objects<CSmokeObj>(kKindSmoke);
  ASSERT_EQ(smoke.size(), 2u);
  EXPECT_EQ(smoke[1]->fSize, 1.0f);

  // Sunk, it still takes hits but starts and reports nothing more.
  ASSERT_EQ(Shell(*carrier, 10, 20, 1), 1);
  carrier->Execute();
  EXPECT_TRUE(events.Take().empty());
  EXPECT_EQ(Objects<COrdnanceObj>(kKindOrdnance).size(), 2u);
}

TEST_F(ShipTest, TheSmallVesselSinksWithoutBurningAndNothingHappensBeforeTheFlightIsBuilt) {
  CShipObj* scow = MakeShip(CShipObj::kHeloScow);  // strength 275
  game.bFlightBuilt = 0;
  // The hit counts even before the flight is built: 300 is past the strength of 275, and the first
  // Execute after the flag is set sinks the ship with no further hit. The single blast at the end
  // belongs to the sinking, as no fire came before it.
  ASSERT_EQ(Shell(*scow, 10, 20, 300), 1);
  scow->Execute();
  EXPECT_EQ(scow->bSunk, 0);
  game.bFlightBuilt = 1;
  scow->Execute();
  EXPECT_EQ(scow->bBurning, 0);
  EXPECT_EQ(scow->bSunk, 1);
  EXPECT_EQ(Objects<COrdnanceObj>(kKindOrdnance).size(), 1u);
}

}  // namespace
