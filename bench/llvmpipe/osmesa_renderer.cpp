/*
 * Draws the reference scene with fixed-function OpenGL in an off-screen OSMesa context that
 * renders straight into pixels_. The constructor sets the state, texture and array pointers once;
 * a frame only picks the filter, clears, draws and finishes. The arrays point into the caller's
 * scene, so that scene must outlive the renderer and its vertex vector must not be reallocated.
 * RenderFrame does not make the context current again, so it relies on the constructor's context
 * still being current on the calling thread.
 */
#include "bench/llvmpipe/osmesa_renderer.h"

#include <GL/osmesa.h>

#include <cstdlib>

namespace bench {

OsMesaRenderer::OsMesaRenderer(const ReferenceScene& scene)
    : scene_(scene), pixels_(size_t(ReferenceScene::kWidth) * ReferenceScene::kHeight) {
  // The last argument replaces a value already in the environment.
  setenv("LP_NUM_THREADS", "0", 1);
  OSMesaContext context = OSMesaCreateContextExt(OSMESA_RGB_565, 16, 0, 0, nullptr);
  if (!context) return;
  if (!OSMesaMakeCurrent(context, pixels_.data(), GL_UNSIGNED_SHORT_5_6_5, ReferenceScene::kWidth,
                         ReferenceScene::kHeight)) {
    OSMesaDestroyContext(context);
    return;
  }
  context_ = context;
  OSMesaPixelStore(OSMESA_Y_UP, 0);

  glViewport(0, 0, ReferenceScene::kWidth, ReferenceScene::kHeight);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(ReferenceScene::kLeft, ReferenceScene::kRight, ReferenceScene::kBottom, ReferenceScene::kTop,
            ReferenceScene::kNear, ReferenceScene::kFar);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  // Clockwise triangles are the visible ones, matching DeviceRenderer, which culls the
  // counter-clockwise ones.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glShadeModel(GL_SMOOTH);
  glDisable(GL_DITHER);

  const float* clear = ReferenceScene::kClear;
  glClearColor(clear[0], clear[1], clear[2], 1);
  glEnable(GL_FOG);
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogf(GL_FOG_START, ReferenceScene::kFogStart);
  glFogf(GL_FOG_END, ReferenceScene::kFogEnd);
  const float fogColor[4] = {clear[0], clear[1], clear[2], 1};
  glFogfv(GL_FOG_COLOR, fogColor);

  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Texel rows are tightly packed. With the default alignment of 4, a row 5 texels wide would be
  // read as 16 bytes instead of 15.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, scene.textureWidth, scene.textureHeight, 0, GL_RGB, GL_UNSIGNED_BYTE,
               scene.textureRgb.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glEnable(GL_TEXTURE_2D);

  const SceneVertex* v = scene.vertices.data();
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glVertexPointer(3, GL_FLOAT, sizeof(SceneVertex), &v->x);
  glTexCoordPointer(2, GL_FLOAT, sizeof(SceneVertex), &v->u);
  glColorPointer(3, GL_FLOAT, sizeof(SceneVertex), &v->r);
}

OsMesaRenderer::~OsMesaRenderer() {
  if (context_) OSMesaDestroyContext(static_cast<OSMesaContext>(context_));
}

void OsMesaRenderer::RenderFrame(bool bilinear) {
  GLint filter = bilinear ? GL_LINEAR : GL_NEAREST;
  // OpenGL's default minifying filter needs mipmaps, and only level 0 is uploaded, so the filter
  // must be set before drawing.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(scene_.vertices.size()));
  glFinish();
}

}  // namespace bench
