#pragma once
// CDevice: the base of every cockpit instrument and indicator. The cockpit
// hands each device its view's art surface, binds it to a plane and, once a
// frame while its view is current, calls Update with the cockpit's polygon
// batch and the overlay surface. Dials show their values as polygon lists
// (DevicePolygon) turned about the dial centre and added to the batch, which
// the cockpit executes over the panel art; picture devices copy pictures onto
// the overlay surface in their own Draw.
//
// Screen coordinates come from floats by truncation towards zero, never by
// rounding.

#include <cstdint>
#include <memory>

#include "core/units.h"
#include "render/framework/d3d_records.h"
#include "render/model/material.h"
#include "render/model/polygon_list.h"

class CExecuteBatch;
class CPlaneObject;
namespace platform {
class Surface;
}  // namespace platform

struct DevicePoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const DevicePoint&) const = default;
};

// One polygon list of a device: its shape in dial units about the pivot
// (y negative towards the needle tip), the turned shape in screen
// coordinates, its colour, the screen vertices and triangles handed to the
// batch, and its own material.
struct DevicePolygon {
  int32_t nVerts = 0;
  int32_t nTris = 0;
  std::unique_ptr<DevicePoint[]> pShape;   // null for lists whose screen points are written directly
  std::unique_ptr<DevicePoint[]> pPoints;  // null likewise
  int32_t nRed = 0;
  int32_t nGreen = 0;
  int32_t nBlue = 0;
  std::unique_ptr<D3DTLVERTEX[]> pVerts;
  CPolygonList Batch;
  CMaterial Material;
  std::unique_ptr<D3DTRIANGLE[]> pTris;

  // Colour of the list, of every vertex and of the material.
  void SetColour(int32_t red, int32_t green, int32_t blue);
  // Writes one vertex's screen position.
  void SetScreenPoint(int32_t index, float x, float y) {
    pVerts[index].sx = x;
    pVerts[index].sy = y;
  }
};

// Test hook: how many device arrays may still be allocated before every
// further allocation fails; negative (the default) never fails.
inline int32_t DeviceArraysBeforeFailure = -1;

// The arrays of one list, allocated together so that a failed allocation
// leaves the list untouched.
struct DevicePolygonArrays {
  std::unique_ptr<DevicePoint[]> shape;
  std::unique_ptr<DevicePoint[]> points;
  std::unique_ptr<D3DTLVERTEX[]> verts;
  std::unique_ptr<D3DTRIANGLE[]> tris;
};

// Allocates the shape and the point array of nVerts points; false when
// either could not be made.
bool AllocateShapeArrays(DevicePolygonArrays& arrays, int32_t nVerts);
// Allocates nVerts vertices and nTris triangles; false when either could
// not be made.
bool AllocateDrawArrays(DevicePolygonArrays& arrays, int32_t nVerts, int32_t nTris);

// Fills a list from its arrays: counts, the colour (when given), vertices
// at z 0.1 and rhw 10 in that colour, the triangles, the material (the
// colour with black ambient and specular) and the batch record.
struct TriangleSpec {
  uint16_t v1, v2, v3, flags;
};
void FinishPolygon(DevicePolygon& list, DevicePolygonArrays&& arrays, int32_t nVerts, const TriangleSpec* tris,
                   int32_t nTris);

class CDevice {
 public:
  CDevice() = default;
  virtual ~CDevice();
  CDevice(const CDevice&) = delete;
  CDevice& operator=(const CDevice&) = delete;

  // Base: 1, nothing drawn.
  virtual int Update(CExecuteBatch* batch, platform::Surface* overlay);
  virtual int Draw(platform::Surface* overlay) = 0;
  virtual void SetAircraft(CPlaneObject* plane) {}
  // Base: releases the device material of every list; the batch makes it
  // again the next time the list is added.
  virtual void ReleaseDirectXObjects();
  virtual int RestoreDirectXObjects() { return 1; }

  void SetSurface(platform::Surface* surface) { pSurface = surface; }
  void SetDirty() { bDirty = 1; }

  // Turns list i by angle a (radians) about the centre with the oval
  // correction: 0.82 of the length pointing up or down, all of it sideways.
  void RotatePolygon(int32_t i, float a, const DevicePoint* centre);
  // Turns list i by angle a about the centre after scaling the shape's y by
  // the factor.
  void RotatePolygonScaled(int32_t i, float a, const DevicePoint* centre, float factor);

  // Every list takes the render context's current world-matrix handle (the
  // device's handles change when it is made again).
  void RefreshTransformHandles();

  // Makes the list array; false (nothing made) when it cannot be.
  bool CreatePolygons(int32_t count);

  platform::Surface* pSurface = nullptr;
  int32_t nPolygons = 0;
  std::unique_ptr<DevicePolygon[]> pPolygons;
  int32_t rcDial[4] = {0, 0, 0, 0};  // left, top, right, bottom
  int32_t bFailed = 0;
  int32_t bDirty = 1;
};

// Degrees to radians as the instruments convert them.
