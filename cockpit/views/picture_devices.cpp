/*
 * Keeps one table of picture devices for all families and views, and offers lookups on it and a
 * maker for its rows. PictureDeviceRowsOf cuts out the run of rows for one view, and
 * CreatePictureDevice turns each of them into a device, reading the row's numbers according to its
 * kind. PanelModelIndexOf answers from the same table, so the model index of a family is written
 * only in its panel rows.
 */
#include "cockpit/views/picture_devices.h"

#include <new>

#include "cockpit/damage/damage_device.h"
#include "cockpit/damage/gun_flash_device.h"
#include "cockpit/panels/panel_device.h"
#include "cockpit/panels/panel_layouts.h"

namespace {

using enum PictureDeviceKind;

using Family = CockpitFamily;

// Each view's rows together, in creation order.
const PictureDeviceRow kRows[] = {
    {Family::F86, 0, Panel, {kF86Model, kMainPanel}},
    {Family::F86, 1, Panel, {kF86Model, kAuxiliaryPanel}},
    {Family::F86, 3, Damage, {0, 0, 0, 0, 0, 0, 375, 400, 375, 0, 750, 400, 1}},
    {Family::F86, 4, Damage, {0, 0, 0, 0, 0, 0, 200, 150, 200, 0, 400, 150, 1}},
    {Family::F86, 5, Damage, {0, 0, 0, 0, 0, 0, 300, 200, 300, 0, 600, 200, 2}},
    {Family::F86, 6, Damage, {0, 0, 0, 0, 0, 0, 320, 300, 320, 0, 640, 300, 2}},
    {Family::F86, 7, Damage, {0, 0, 0, 0, 0, 0, 300, 200, 300, 0, 600, 200, 2}},
    {Family::F51, 0, Panel, {kF51Model, kMainPanel}},
    {Family::F51, 1, Panel, {kF51Model, kAuxiliaryPanel}},
    {Family::F51, 3, GunFlash, {175, 299, 379, 398, 840, 200, 1044, 299, 840, 100, 1044, 199, 840, 0, 1044, 99}},
    {Family::F51, 3, Damage, {0, 0, 440, 0, 0, 0, 640, 400, 640, 0, 840, 400, 2}},
    {Family::F51, 4, Damage, {0, 0, 0, 0, 0, 0, 229, 167, 229, 0, 458, 167, 1}},
    {Family::F51, 5, Damage, {0, 0, 0, 0, 0, 0, 229, 167, 229, 0, 458, 167, 2}},
    {Family::F51, 6, Damage, {0, 0, 0, 0, 0, 0, 385, 190, 385, 0, 770, 190, 2}},
    {Family::F51, 7, Damage, {0, 0, 0, 0, 0, 0, 229, 167, 229, 0, 458, 167, 2}},
    {Family::F51, 9, GunFlash, {255, 307, 459, 399, 840, 200, 1044, 292, 840, 100, 1044, 192, 840, 0, 1044, 92}},
    {Family::F51, 9, Damage, {0, 0, 0, 0, 0, 0, 640, 400, 640, 0, 840, 400, 2}},
    {Family::F80, 0, Panel, {kF80Model, kMainPanel}},
    {Family::F80, 1, Panel, {kF80Model, kAuxiliaryPanel}},
    {Family::F80, 2, Damage, {0, 0, 0, 0, 0, 0, 640, 175, 640, 0, 1280, 175, 1}},
    {Family::F80, 5, Damage, {0, 0, 0, 0, 0, 0, 640, 180, 640, 0, 1280, 180, 2}},
    {Family::F80, 6, Damage, {0, 0, 0, 0, 1, 0, 395, 245, 395, 0, 790, 245, 2}},
    {Family::F80, 7, Damage, {0, 0, 0, 0, 0, 0, 640, 180, 640, 0, 1280, 180, 2}},
    {Family::F80, 8, Damage, {0, 0, 0, 0, 0, 0, 200, 175, 200, 0, 400, 175, 1}},
    {Family::F80, 9, Damage, {0, 0, 0, 0, 0, 0, 275, 400, 275, 0, 550, 400, 1}},
    {Family::MiG15, 0, Panel, {kMiG15Model, kMainPanel}},
    {Family::MiG15, 1, Panel, {kMiG15Model, kAuxiliaryPanel}},
    {Family::MiG15, 2, Damage, {0, 0, 0, 0, 0, 95, 640, 190, 0, 0, 640, 95, 1}},
    {Family::MiG15, 3, Damage, {0, 0, 0, 0, 0, 0, 275, 400, 275, 0, 525, 400, 1}},
    {Family::MiG15, 5, Damage, {0, 0, 0, 0, 0, 0, 362, 200, 362, 0, 724, 200, 2}},
    {Family::MiG15, 6, Damage, {0, 0, 0, 0, 0, 0, 208, 197, 208, 0, 416, 197, 2}},
    {Family::MiG15, 7, Damage, {0, 0, 0, 0, 0, 0, 362, 200, 362, 0, 724, 200, 2}},
    {Family::MiG15, 8, Damage, {0, 0, 0, 0, 0, 0, 265, 100, 265, 0, 530, 100, 1}},
    {Family::Yak9, 0, Panel, {kYak9Model, kMainPanel}},
    {Family::Yak9, 1, Panel, {kYak9Model, kAuxiliaryPanel}},
    {Family::Yak9, 3, Damage, {0, 0, 267, 0, 0, 0, 640, 400, 640, 0, 1013, 400, 2}},
    {Family::Yak9, 4, Damage, {0, 0, 0, 0, 0, 0, 535, 200, 536, 0, 1070, 200, 1}},
    {Family::Yak9, 5, Damage, {0, 0, 0, 0, 0, 0, 199, 193, 199, 0, 398, 193, 2}},
    {Family::Yak9, 6, Damage, {0, 0, 0, 0, 0, 0, 387, 163, 387, 0, 774, 163, 2}},
    {Family::Yak9, 7, Damage, {0, 0, 0, 0, 0, 0, 200, 194, 200, 0, 400, 194, 2}},
    {Family::Yak9, 8, Damage, {0, 0, 0, 0, 0, 0, 150, 100, 150, 0, 300, 100, 1}},
    {Family::Yak9, 9, Damage, {0, 0, 0, 0, 0, 0, 640, 400, 641, 0, 767, 400, 2}},
    {Family::T6, 0, Panel, {kT6Model, kMainPanel}},
    {Family::T6, 1, Panel, {kT6Model, kAuxiliaryPanel}},
    {Family::T33, 0, Panel, {kT33Model, kMainPanel}},
    {Family::T33, 1, Panel, {kT33Model, kAuxiliaryPanel}},
    {Family::Yak18, 0, Panel, {kYak18Model, kMainPanel}},
    {Family::Yak18, 1, Panel, {kYak18Model, kAuxiliaryPanel}},
    {Family::MiG15UTI, 0, Panel, {kMiG15Model, kMainPanel}},
    {Family::MiG15UTI, 1, Panel, {kMiG15Model, kAuxiliaryPanel}},
};

// Allocates a default-constructed device and sets it up before handing it out; a failed allocation
// skips the set-up and returns null.
template <class Device, class Configure>
CDevice* Made(Configure configure) {
  Device* device = new (std::nothrow) Device();
  if (device) configure(*device);
  return device;
}

}  // namespace

// Finds the first matching row and counts the matches, then returns that many rows from the first
// one on. This is right only while the rows of a view stand next to each other: if another view's
// row came between them, the span would take it in and lose the last match. For the F-51's view 3
// it gives two rows, the gun flash and then the damage.
std::span<const PictureDeviceRow> PictureDeviceRowsOf(CockpitFamily family, int32_t view) {
  const PictureDeviceRow* first = nullptr;
  size_t count = 0;
  for (const PictureDeviceRow& row : kRows) {
    if (row.family != family || row.view != view) continue;
    if (!first) first = &row;
    ++count;
  }
  // With no match the result is an empty span, so the null pointer is never read.
  return first ? std::span<const PictureDeviceRow>(first, count) : std::span<const PictureDeviceRow>();
}

// Takes the model index from the family's first panel row. That is enough because both panel rows
// of a family carry the same index; the MiG-15UTI's rows name the MiG-15's model.
int32_t PanelModelIndexOf(CockpitFamily family) {
  for (const PictureDeviceRow& row : kRows) {
    if (row.family == family && row.kind == Panel) return row.values[0];
  }
  // Reached only by a family without a panel row; the nine families in the table all have one.
  return kF51Model;
}

// The meaning of the values depends on the kind: a panel uses the first two, damage the first
// thirteen and a gun flash all sixteen. Places that a row leaves out are zero.
CDevice* CreatePictureDevice(const PictureDeviceRow& row) {
  const int32_t* v = row.values;
  switch (row.kind) {
    case Panel: return Made<CPanelDevice>([&](CPanelDevice& d) { d.SetLayout(v[0], v[1]); });
    case Damage:
      // In the F-51's view 3 row the intact picture is 640 wide, and the damaged one, from 640 to
      // 840, is 200 wide and placed at x 440, so it ends at the intact picture's right edge, 440 +
      // 200 = 640.
      return Made<CDamageDevice>(
          [&](CDamageDevice& d) { d.Setup(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12]); });
    case GunFlash:
      return Made<CGunFlashDevice>([&](CGunFlashDevice& d) {
        // Four rectangles in frame order. In the F-51's view 3 row each of them measures 204 by
        // 99, for example 379 - 175 and 398 - 299 for frame 0.
        d.Setup(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[15]);
      });
  }
  return nullptr;
}
