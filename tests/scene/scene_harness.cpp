/*
 * Runs flight scenes into a 16-bit colour buffer in memory and judges them by their pixels. The
 * constructor makes its own context the global one, points the device at the buffer, then builds
 * the view and the world on top. Each RenderFrame clears and redraws that buffer; the captures,
 * the reference comparison and the pixel probes all read it afterwards. Projection uses the
 * world's current camera, so it matches the picture only until the camera moves again. Harnesses
 * that overlap in time must end in reverse order, as each restores the context it found.
 */
#include "tests/scene/scene_harness.h"

#include <png.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "platform/window/png_file.h"
#include "render/model/model_instance.h"
#include "render/framework/render_context.h"
#include "render/model/texture.h"
#include "render/model/visual_instance.h"

namespace kelvo_test {
namespace {

// An unset or empty variable selects the default, which is made absolute here, so a later change
// of working directory does not move it.
std::filesystem::path CaptureFolderFromEnvironment() {
  const char* folder = std::getenv("KELVO_CAPTURE");
  return folder && *folder ? std::filesystem::path(folder) : std::filesystem::current_path() / "scene_captures";
}

// Wraps the vector's memory without copying, at 1280 bytes a row; the vector must outlive the
// buffer and keep its size.
platform::PixelBuffer Target(std::vector<uint16_t>& pixels) {
  return {reinterpret_cast<uint8_t*>(pixels.data()), SceneHarness::kWidth, SceneHarness::kHeight,
          SceneHarness::kWidth * 2, 2};
}

// A 565 pixel as 8-bit channels, as the PNG captures hold it.
Rgb Expand565(uint16_t p) {
  // The top bits refill the low ones so that full scale stays full: red 31 gives 248 | 7 = 255,
  // and green 32 gives 128 | 2 = 130.
  const int r = p >> 11, g = (p >> 5) & 63, b = p & 31;
  return {(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)};
}

// A frame-sized PNG as 8-bit RGB; false when it cannot be read or has
// another size.
bool ReadRgbPng(const std::filesystem::path& path, std::vector<uint8_t>& rgb) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  // The comparison indexes three bytes for every frame pixel, so another size must be refused
  // here. The early return skips png_image_finish_read, which would release the image, hence the
  // explicit free.
  if (image.width != SceneHarness::kWidth || image.height != SceneHarness::kHeight) {
    png_image_free(&image);
    return false;
  }
  rgb.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) != 0;
}

Vec3 Cross(const Vec3& a, const Vec3& b) {
  Vec3 out;
  return Vec3Cross(out, a, b);
}

}  // namespace

SceneHarness::SceneHarness()
    : captureFolder_(CaptureFolderFromEnvironment()), colour_(size_t(kWidth) * kHeight, 0) {
  previousContext_ = pRenderContext;
  context.MaxVertexCount = 1024;
  context.Detail[2] = 1;
  context.Detail[3] = 1;
  context.bHardware = 1;
  context.pDevice = &device;
  pRenderContext = &context;

  // No Z buffer: the picture relies on the world's far-to-near order.
  device.SetRenderTarget(Target(colour_), platform::PixelBuffer{});
  device.SetViewport({0, 0, kWidth, kHeight, kWidth / 2.0f, kHeight / 2.0f, 1.0f, 1.0f});

  game.bFlight = 1;
  game.bHardware = 1;
  view = std::make_unique<CViewObj>(&game, &executeList, &postOffice, &gameHandle);
  view->InitDevice(&device);
  pRenderContext->ViewHandle = int32_t(view->hWorld);
  world = std::make_unique<CWorld>(&game, &executeList, &postOffice, &gameHandle, view.get());
}

// Teardown runs against construction: placed objects hold the world's pointer and the world was
// given the view's, so each goes before what it was built on. The global context is put back last,
// after everything that was built under it.
SceneHarness::~SceneHarness() {
  for (CWorldObject* object : objects_) delete object;
  world.reset();
  view.reset();
  DeleteAllTextures();
  pRenderContext = previousContext_;
}

bool SceneHarness::LoadModel(const writers::ObjectModelFile& file, const std::string& name, int32_t modelIndex) {
  std::filesystem::create_directories("Models");
  const std::vector<uint8_t> bytes = writers::WriteObjectModel(file);
  std::ofstream out("Models/" + name + ".mdl", std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // Closing flushes the bytes to disk before the world opens the same file by its backslash path
  // without the extension.
  out.close();
  return world->LoadModel(("Models\\" + name).c_str(), modelIndex) == 1;
}

CWorldObject* SceneHarness::Place(int32_t kind, int32_t modelIndex, const Vec3& position, float headingDegrees) {
  auto* object = new CWorldObject(&game, &executeList, &postOffice, &gameHandle, world.get(), kind, modelIndex,
                                  kMovingList, 0);
  // The harness owns the object and deletes it in its destructor; callers only borrow the pointer.
  objects_.push_back(object);
  const float heading = headingDegrees * 3.14159265f / 180.0f;
  const Vec3 nose{std::cos(heading), std::sin(heading), 0};
  const Vec3 right{-std::sin(heading), std::cos(heading), 0};
  object->vPosition = position;
  if (auto* instance = dynamic_cast<CModelInstance*>(object->pVisual)) {
    instance->SelectVariant(0);
    // Each pointer stands for three floats in a row, so this relies on x, y and z lying together
    // in Vec3. Heading 90 gives nose (0, 1, 0) and right (-1, 0, 0).
    const float* from[3] = {&position.x, &nose.x, &right.x};
    float* to[3] = {instance->position, instance->forward, instance->right};
    for (int v = 0; v < 3; ++v) std::copy(from[v], from[v] + 3, to[v]);
    instance->positionChanged = 1;
    instance->orientationChanged = 1;
  }
  return object;
}

void SceneHarness::SetCamera(const Vec3& position, const Vec3& forward, const Vec3& right) {
  world->SetCamera(position, forward, right);
}

bool SceneHarness::SetFog(uint32_t colour, float start, float end) {
  // The two apply calls take no arguments, so the fields are filled in first; if the colour fails,
  // the range is not applied.
  game.bFogEnabled = 1;
  game.FogColor = colour;
  game.FogStart = start;
  game.FogEnd = end;
  return world->ApplyFogColor() && world->ApplyFogRange();
}

bool SceneHarness::SetSun(const Vec3& direction, int red, int green, int blue) {
  return world->SetSunLight(direction.x, direction.y, direction.z, red, green, blue) == 1;
}

bool SceneHarness::SetAmbient(int red, int green, int blue) { return world->SetAmbientLight(red, green, blue) == 1; }

int SceneHarness::RenderFrame() {
  const platform::d3d::Rect whole{0, 0, kWidth, kHeight};
  device.Clear({&whole, 1}, platform::d3d::kClearTarget);
  // The camera set from outside holds for the frame being run, unless the
  // world's camera object places it.
  if (holdCamera) world->SetCamera(world->vCamPos, world->vCamForward, world->vCamRight);
  return executeList.ExecuteFrame();
}

testing::AssertionResult SceneHarness::Capture(const std::string& name) const {
  return MatchesReference(std::filesystem::path(KELVO_SOURCE_DIR) / "tests" / "scene" / "references", name);
}

testing::AssertionResult SceneHarness::MatchesReference(const std::filesystem::path& referenceFolder,
                                                        const std::string& name) const {
  std::filesystem::create_directories(captureFolder_);
  const std::filesystem::path capture = captureFolder_ / (name + ".png");
  const std::filesystem::path reference = referenceFolder / (name + ".png");
  auto pixels = colour_;
  // Written before any comparison, so a mismatch or a missing reference still leaves the picture
  // to look at.
  if (!platform::WritePng565(capture.string(), Target(pixels))) return testing::AssertionFailure() << "no capture";
  const char* update = std::getenv("KELVO_UPDATE_REFERENCES");
  if (update && std::string(update) == "1") {
    std::filesystem::create_directories(referenceFolder);
    std::filesystem::copy_file(capture, reference, std::filesystem::copy_options::overwrite_existing);
    return testing::AssertionSuccess();
  }
  std::vector<uint8_t> expected;
  if (!ReadRgbPng(reference, expected)) {
    return testing::AssertionFailure() << "no reference image " << reference
                                       << " (KELVO_UPDATE_REFERENCES=1 writes it)";
  }
  size_t differing = 0;
  std::vector<uint16_t> difference(colour_.size());
  for (size_t i = 0; i < colour_.size(); ++i) {
    const Rgb shown = Expand565(colour_[i]);
    const bool same = shown.r == expected[3 * i] && shown.g == expected[3 * i + 1] && shown.b == expected[3 * i + 2];
    differing += same ? 0 : 1;
    // The shift halves all channels at once and the mask drops the bit each one spills into its
    // neighbour: 0xF800 becomes 0x7C00, then 0x7800, red 15 with no stray green. Dimmed red stays
    // at 15 or less, so full red marks only differences.
    difference[i] = same ? uint16_t((colour_[i] >> 1) & 0x7BEF) : uint16_t(0xF800);
  }
  if (differing == 0) return testing::AssertionSuccess();
  const std::filesystem::path diff = captureFolder_ / (name + "-diff.png");
  platform::WritePng565(diff.string(), Target(difference));
  return testing::AssertionFailure() << name << ": " << differing << " pixels differ from " << reference
                                     << "; see " << diff;
}

// There is no range check: x must lie in 0..639 and y in 0..399.
Rgb SceneHarness::Pixel(int x, int y) const { return Expand565(colour_[size_t(y) * kWidth + size_t(x)]); }

ScreenPoint SceneHarness::ScreenOf(const Vec3& point) const {
  const Vec3& eye = world->vCamPos;
  const Vec3& forward = world->vCamForward;
  const Vec3& right = world->vCamRight;
  // For right (0, 1, 0) and forward (1, 0, 0) this gives (0, 0, -1), which is up because z runs
  // down.
  const Vec3 up = Cross(right, forward);
  Vec3 d;
  Vec3Sub(d, point, eye);
  const float along = Vec3Dot(d, forward);
  // Points beside, behind or within 1 ft of the eye would divide by a tiny or negative depth; they
  // return with inFront false.
  if (along <= 1.0f) return {};
  // The view's projection: x and y scaled by 2, divided by the depth.
  const float x = 2.0f * Vec3Dot(d, right) / along;
  const float y = 2.0f * Vec3Dot(d, up) / along;
  // A point 400 ft deep, 100 ft right and 100 ft up has x = y = 0.5 and lands on (480, 100).
  // Points outside the frame are not clipped, so callers check the range.
  return {int(std::lround(kWidth / 2.0f + x * kWidth / 2.0f)), int(std::lround(kHeight / 2.0f - y * kHeight / 2.0f)),
          true};
}

}  // namespace kelvo_test
