#pragma once
// The picture-swap devices of each cockpit family's views, in creation
// order after the dials: the panel indicator device last on the main (0) and
// auxiliary (1) views with the layout's model index and panel, and the damage
// and gun-flash devices of views 2-9 with their set-up values. The panel art
// writer reads the same rows to put the damaged pictures and flash frames
// where the devices take them.

#include <cstdint>
#include <span>

#include "cockpit/views/cockpit_family.h"

class CDevice;

enum class PictureDeviceKind { Panel, Damage, GunFlash };

struct PictureDeviceRow {
  CockpitFamily family;
  int32_t view;
  PictureDeviceKind kind;
  // Panel: model index, panel. Damage: intact x, y, damaged x, y, intact
  // rectangle, damaged rectangle (left, top, right, bottom), mode. Gun
  // flash: x, y, right, bottom of frame 0, then the rectangles of frames
  // 1-3.
  int32_t values[16];
};

// The rows of a family's view; empty for a view without picture devices.
std::span<const PictureDeviceRow> PictureDeviceRowsOf(CockpitFamily family, int32_t view);

// The panel layouts' model index of a family (the MiG-15UTI flies the
// MiG-15's panels).
int32_t PanelModelIndexOf(CockpitFamily family);

// A new device of the row with its set-up done; null when it cannot be
// allocated.
CDevice* CreatePictureDevice(const PictureDeviceRow& row);
