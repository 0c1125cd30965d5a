#pragma once
// The view of the renderer's scene tests on a bare 3D device: view and
// projection matrices for an eye and its axes (render axes) and a zoom (2
// shows 90 degrees across), a sun
// travelling down and a little north, a dim ambient light, Z buffering,
// Gouraud shading, perspective textures and counter-clockwise culling.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/d3d/d3d_device.h"
#include "platform/d3d/execute_block_writer.h"

namespace kelvo_test {

struct SceneView {
  platform::d3d::Matrix view;
  platform::d3d::Matrix projection;
};

inline SceneView SetUpSceneView(platform::d3d::Device& device, const float (&eye)[3], const float (&forward)[3],
                                const float (&right)[3], const float (&up)[3], float zoom = 2) {
  namespace d3d = platform::d3d;
  SceneView scene;
  for (int i = 0; i < 3; ++i) {
    scene.view.m[i][0] = right[i];
    scene.view.m[i][1] = up[i];
    scene.view.m[i][2] = forward[i];
    scene.view.m[i][3] = 0;
  }
  for (int j = 0; j < 3; ++j) {
    const float* axis = j == 0 ? right : j == 1 ? up : forward;
    scene.view.m[3][j] = -(eye[0] * axis[0] + eye[1] * axis[1] + eye[2] * axis[2]);
  }
  scene.projection.m[0][0] = zoom;
  scene.projection.m[1][1] = zoom;
  scene.projection.m[2][2] = 1;
  scene.projection.m[2][3] = 1;
  scene.projection.m[3][2] = -1;
  scene.projection.m[3][3] = 0;
  uint32_t viewHandle = 0, projectionHandle = 0;
  device.CreateMatrix(&viewHandle);
  device.CreateMatrix(&projectionHandle);
  device.SetMatrix(viewHandle, scene.view);
  device.SetMatrix(projectionHandle, scene.projection);
  d3d::LightDesc sun;
  sun.color = {1, 1, 1, 1};
  sun.direction[0] = 0;
  sun.direction[1] = -0.958f;
  sun.direction[2] = 0.287f;
  device.SetLight(sun);
  d3d::ExecuteBlockWriter setup;
  setup.States(d3d::kOpStateTransform, {{d3d::kTransformView, viewHandle}, {d3d::kTransformProjection, projectionHandle}});
  setup.States(d3d::kOpStateLight, {{d3d::kLightAmbient, 0x404040}});
  setup.States(d3d::kOpStateRender, {{d3d::kRenderZEnable, 1},
                                    {d3d::kRenderZWriteEnable, 1},
                                    {d3d::kRenderShadeMode, d3d::kShadeGouraud},
                                    {d3d::kRenderTexturePerspective, 1},
                                    {d3d::kRenderCullMode, d3d::kCullCounterClockwise}});
  setup.Exit();
  EXPECT_EQ(device.Execute(*setup.Finish(), d3d::kExecuteClipped), d3d::kOk);
  return scene;
}

}  // namespace kelvo_test
