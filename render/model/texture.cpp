/*
 * Takes a texture from its archive to a device handle in stages: LoadSource fills a source
 * surface, and MakeResident makes the handle, from that surface in software or from a video-memory
 * copy on a hardware device. Acquire runs whatever stages are missing on the first use. Hardware
 * textures sit in a list ordered by use, whose tail is evicted when video memory runs short;
 * eviction keeps the source, so a return needs no file read. One list owns the registered
 * textures, and the name map and resident list only point to them.
 */
#include "render/model/texture.h"

#include <memory>
#include <string_view>
#include <unordered_map>

#include "core/error_report.h"
#include "platform/surface/display_device.h"
#include "platform/surface/surface.h"
#include "platform/d3d/d3d_device.h"
#include "render/art/bitmap_loader.h"
#include "render/framework/d3d_app.h"
#include "render/framework/d3d_app_state.h"
#include "render/art/color_key.h"
#include "render/framework/render_context.h"
#include "render/framework/render_device.h"

namespace {

std::list<std::unique_ptr<CTexture>>& TextureList() {
  static std::list<std::unique_ptr<CTexture>> textures;
  return textures;
}

// The listed textures by name, the first listed under each name. Every
// material of a model looks its texture up as it is read; a walk of the list
// for each took a tenth of a short flight's processor time under the
// sanitizers.
std::unordered_map<std::string_view, CTexture*>& TexturesByName() {
  // The keys view the textures' own name strings, so an entry must go before its texture does.
  static std::unordered_map<std::string_view, CTexture*> byName;
  return byName;
}

// Most recently used first.
std::list<CTexture*>& ResidentList() {
  static std::list<CTexture*> resident;
  return resident;
}

// The texels' alpha for a material's transparency: 255 opaque, 0 clear. A
// transparency outside 0 to 1 is held to it, and one that is not a number
// counts as none.
int TextureAlpha(float transparency) {
  const float opacity = 1.0f - transparency;
  // Written as a negation so that a NaN, which fails the comparison, also gives 255. A
  // transparency of 0.25 gives 191.
  if (!(opacity < 1.0f)) return 255;
  return opacity > 0.0f ? int(opacity * 255.0f) : 0;
}

bool HardwareDevice() { return pRenderContext && pRenderContext->bHardware; }

// The display device texture surfaces are made on.
platform::DisplayDevice* DirectDraw() { return pRenderContext ? pRenderContext->pDirectDraw : nullptr; }

// The framework's current texture format, as a surface is asked for it.
platform::SurfaceDesc CurrentTextureFormat() {
  platform::SurfaceDesc format;
  format.flags = platform::DescPixelFormat;
  format.pixelFormat = platform::DescribePixelFormat(D3DApp.Info.ThisTextureFormat.Format);
  return format;
}

bool FreeTextureMemory(uint32_t& free) {
  uint32_t total = 0;
  platform::DisplayDevice* directDraw = DirectDraw();
  return directDraw && !platform::Failed(directDraw->GetAvailableVidMem(platform::CapsTexture, total, free));
}

// The framework's text of a 2D layer result (the codes are the driver's own).
const char* ErrorText(platform::SurfaceResult result) { return D3DAppErrorToString(int32_t(result)); }

bool OutOfMemory(platform::SurfaceResult result) {
  return result == platform::SurfaceOutOfMemory || result == platform::SurfaceOutOfVideoMemory;
}

}  // namespace

CTexture::~CTexture() { Unload(); }

int CTexture::Acquire() {
  if (useCount == 0) {
    // A failed step leaves the count as it was, so only a successful Acquire is to be matched by
    // ReleaseUse.
    if (!loaded && !LoadSource()) return 0;
    if (resident) {
      // splice relinks the node without copying it, so residentNode stays valid.
      if (HardwareDevice() && inResidentList) ResidentList().splice(ResidentList().begin(), ResidentList(), residentNode);
    } else if (!MakeResident()) {
      return 0;
    }
  }
  ++useCount;
  return 1;
}

// Frees nothing: the texture stays resident until evicted or unloaded, which keeps a later Acquire
// cheap.
void CTexture::ReleaseUse() { --useCount; }

void CTexture::ReleaseSourceSurface() {
  platform::ReleaseAndClear(sourceSurface);
}

void CTexture::ReleaseVideoSurface() {
  platform::ReleaseAndClear(videoSurface);
}

// Low video memory: the source is replaced by one of half its width and
// height.
int CTexture::HalveSource() {
  platform::SurfaceDesc desc;
  if (platform::Failed(sourceSurface->GetSurfaceDesc(desc))) {
    ReportError("Could not get the surface description of a texture surface...");
    return 0;
  }
  desc.flags = platform::DescCaps | platform::DescWidth | platform::DescHeight | platform::DescPixelFormat;
  desc.caps = platform::CapsTexture | platform::CapsSystemMemory;
  // Neither side falls below 1: 64 by 1 becomes 32 by 1.
  desc.width = desc.width / 2 > 0 ? desc.width / 2 : 1;
  desc.height = desc.height / 2 > 0 ? desc.height / 2 : 1;
  platform::Surface* half = nullptr;
  platform::SurfaceResult result = DirectDraw()->CreateSurface(desc, half);
  if (platform::Failed(result)) {
    ReportError("Could not create temp surface to see where to put overlays!\n%s", ErrorText(result));
    return 0;
  }
  if (platform::Failed(half->Blt(nullptr, sourceSurface, nullptr, platform::BltWait, nullptr))) {
    half->Release();
    ReportError("Could not blit the texture to a surface half it's size...");
    return 0;
  }
  // The old source goes only after the copy has succeeded, so a failure leaves it in place.
  ReleaseSourceSurface();
  sourceSurface = half;
  return 1;
}

int CTexture::LoadSource() {
  ReleaseSourceSurface();
  ReleaseVideoSurface();
  const int alpha = TextureAlpha(transparency);
  if (archive && DirectDraw()) {
    sourceSurface = load_bmp8_texture(DirectDraw(), name.c_str(), CurrentTextureFormat(), &colourKeyed,
                                      &colourKeyIndex, alpha, archive);
  }
  if (!sourceSurface) {
    ReportError("File %s not found!", name.c_str());
    return 0;
  }
  platform::SurfaceDesc desc;
  if (platform::Failed(sourceSurface->GetSurfaceDesc(desc))) {
    ReportError("Could not get the surface description of a texture surface...");
    return 0;
  }
  const bool palettized = (desc.pixelFormat.flags & platform::PixelPaletteIndexed8) != 0;
  if (pRenderContext && pRenderContext->bLowVideoMemory && !palettized) {
    // Halving changes the size and pitch, so the description is read again for the fields below.
    if (!HalveSource() || platform::Failed(sourceSurface->GetSurfaceDesc(desc))) return 0;
  }
  width = desc.width;
  height = desc.height;
  // An estimate for the first eviction pass, 64 rows of 128 bytes giving 8192; UploadToVideoMemory
  // replaces it with the measured cost.
  videoSize = uint32_t(desc.height) * uint32_t(desc.pitch);
  // In software the handle is made from the source itself, so the key goes on it; a hardware
  // device gets the key on the video copy.
  if (colourKeyed && !HardwareDevice()) {
    platform::SurfaceResult result;
    if (palettized) {
      platform::ColorKey key{uint32_t(colourKeyIndex), uint32_t(colourKeyIndex)};
      result = sourceSurface->SetColorKey(platform::ColorKeySourceBlt, &key);
    } else {
      result = dd_set_color_key(sourceSurface, platform::Rgb(kTextureKeyRed, kTextureKeyGreen, kTextureKeyBlue));
    }
    if (platform::Failed(result)) {
      ReportError("Could not set the color key for the texture");
      return 0;
    }
  }
  loaded = 1;
  return 1;
}

int CTexture::CreateHandle() {
  platform::Surface* drawn = videoSurface ? videoSurface : sourceSurface;
  platform::d3d::Device* device = RenderDevice();
  platform::TextureSource source;
  // Starts as a failure, so a missing device or a failed lock is reported like a failed creation.
  platform::d3d::Result result = platform::d3d::kErrTextureCreateFailed;
  if (device && !platform::Failed(drawn->LockTextureSource(source))) {
    result = device->CreateTexture(source, &handle);
    drawn->Unlock();
  }
  if (result != platform::d3d::kOk) {
    handle = 0;
    ReportError("Could not create a texture handle.\n%s\n", D3DAppErrorToString(result));
    return 0;
  }
  return 1;
}

int CTexture::MakeResident() {
  if (HardwareDevice()) return MakeResidentInVideoMemory();
  // The software path never enters the resident list, so eviction cannot reach such a texture.
  if (!CreateHandle()) return 0;
  resident = 1;
  return 1;
}

// Copies the source into a new video-memory surface, evicting the least
// recently used textures while the memory does not hold it.
int CTexture::UploadToVideoMemory() {
  platform::SurfaceDesc desc;
  platform::SurfaceResult described = sourceSurface->GetSurfaceDesc(desc);
  if (platform::Failed(described)) {
    ReportError("Could not get the surface description of the source texture.\n%s", ErrorText(described));
    return 0;
  }
  desc.flags = platform::DescCaps | platform::DescWidth | platform::DescHeight | platform::DescPixelFormat;
  desc.caps = platform::CapsTexture | platform::CapsVideoMemory | platform::CapsAllocOnLoad;
  uint32_t freeBefore = 0;
  for (;;) {
    // Read anew after each eviction, so that the difference taken at the end covers this texture
    // alone.
    if (!FreeTextureMemory(freeBefore)) {
      ReportError("Could not get amount of free memory!");
      return 0;
    }
    platform::SurfaceResult result = DirectDraw()->CreateSurface(desc, videoSurface);
    if (!platform::Failed(result)) break;
    videoSurface = nullptr;
    if (!OutOfMemory(result)) {
      ReportError("Could not create the destination texture surface.\n%s", ErrorText(result));
      return 0;
    }
    // Each failed pass evicts one texture, so the loop ends at the latest when the list is empty.
    if (ResidentList().empty()) {
      ReportError("No More Textures In video memory!");
      return 0;
    }
    EvictLru();
  }
  platform::Palette* palette = nullptr;
  if (!platform::Failed(sourceSurface->GetPalette(palette))) {
    platform::SurfaceResult attached = videoSurface->SetPalette(palette);
    // The reference from GetPalette is given up before the result is tested, so both paths drop
    // it.
    palette->Release();
    if (platform::Failed(attached)) {
      ReportError("Failed to set the destination texture's palette.\n%s", ErrorText(attached));
      ReleaseVideoSurface();
      return 0;
    }
  }
  platform::SurfaceResult loadedInto = videoSurface->Blt(nullptr, sourceSurface, nullptr, platform::BltWait, nullptr);
  if (platform::Failed(loadedInto)) {
    ReportError("Could not load a source texture into a destination texture.\n%s", ErrorText(loadedInto));
    ReleaseVideoSurface();
    return 0;
  }
  uint32_t freeAfter = 0;
  if (!FreeTextureMemory(freeAfter)) {
    ReportError("Could not get amount of free memory!");
    ReleaseVideoSurface();
    return 0;
  }
  // The memory the surface really took: 500000 free before and 434464 after give 65536.
  videoSize = freeBefore - freeAfter;
  if (!videoSurface->InVideoMemory()) ReportError("Texture %s NOT IN video memory!", name.c_str());
  return 1;
}

int CTexture::MakeResidentInVideoMemory() {
  ReleaseVideoSurface();
  uint32_t freeMemory = 0;
  if (!FreeTextureMemory(freeMemory)) {
    ReportError("Could not get amount of free memory!");
    return 0;
  }
  // Evicts on estimates, without asking the driver again: for 100 bytes with 30 free, tail
  // textures of 40 and 50 both go, giving 120. UploadToVideoMemory evicts further if that was not
  // enough.
  while (videoSize > freeMemory && !ResidentList().empty()) {
    freeMemory += ResidentList().back()->videoSize;
    EvictLru();
  }
  if (!UploadToVideoMemory()) return 0;
  // The device takes its copy of the texels with the handle, so the colour
  // key goes on first.
  platform::SurfaceDesc desc;
  videoSurface->GetSurfaceDesc(desc);
  // A format with alpha texels gets no key; an indexed one is keyed by palette index.
  if (colourKeyed && !(desc.pixelFormat.flags & platform::PixelAlphaPixels)) {
    const bool palettized = (desc.pixelFormat.flags & platform::PixelPaletteIndexed8) != 0;
    const uint32_t key = palettized ? uint32_t(colourKeyIndex) : 0;
    platform::ColorKey colourKey{key, key};
    if (platform::Failed(videoSurface->SetColorKey(platform::ColorKeySourceBlt, &colourKey))) {
      ReportError("Could not set the color key for the texture");
      ReleaseVideoSurface();
      return 0;
    }
  }
  if (!CreateHandle()) {
    ReleaseVideoSurface();
    return 0;
  }
  // Listed only once the handle exists, so a failed attempt leaves no entry and the upload cannot
  // evict the texture it is loading.
  ResidentList().push_front(this);
  residentNode = ResidentList().begin();
  inResidentList = true;
  resident = 1;
  return 1;
}

platform::Surface* CTexture::GetSourceSurface() {
  if (!loaded && !LoadSource()) return nullptr;
  return sourceSurface;
}

void CTexture::LeaveResidentList() {
  // The flag guards residentNode, which points at nothing valid once erased.
  if (!inResidentList) return;
  ResidentList().erase(residentNode);
  inResidentList = false;
}

// The source surface is kept, so MakeResident can rebuild from it.
void CTexture::MakeNonResident() {
  LeaveResidentList();
  if (handle && RenderDevice()) RenderDevice()->DeleteTexture(handle);
  ReleaseVideoSurface();
  handle = 0;
  resident = 0;
}

void CTexture::EvictLru() {
  if (ResidentList().empty()) return;
  ResidentList().back()->MakeNonResident();
}

int CTexture::RestoreIfLost() {
  // A texture with no video surface, as in software, has nothing to lose and counts as restored.
  if (!videoSurface || videoSurface->IsLost() != platform::SurfaceLost) return 1;
  MakeNonResident();
  return MakeResident();
}

void CTexture::Unload() {
  if (!loaded) return;
  MakeNonResident();
  ReleaseSourceSurface();
  // With this cleared, the next first use reads the file again.
  loaded = 0;
}

CTexture* FindTexture(const char* name) {
  auto found = TexturesByName().find(name);
  return found == TexturesByName().end() ? nullptr : found->second;
}

CTexture* RegisterTexture(const char* name) {
  CTexture* texture = TextureList().emplace_back(std::make_unique<CTexture>(name)).get();
  // emplace keeps an earlier entry of the same name, so a duplicate is owned but not found by
  // name. The key views the texture's copy, not the caller's string.
  TexturesByName().emplace(texture->name, texture);
  return texture;
}

const std::list<CTexture*>& ResidentTextures() { return ResidentList(); }

void DeleteAllTextures() {
  // Cleared first, since its keys view names that die with the textures.
  TexturesByName().clear();
  TextureList().clear();
}

void ForgetTextureArchive(const TamrelFile* archive) {
  for (const auto& texture : TextureList()) {
    if (texture->archive == archive) texture->SetArchive(nullptr);
  }
}

int CheckArchiveTextures(TamrelFile* archive) {
  for (const auto& texture : TextureList()) {
    // Stops at the first texture that fails; with none from this archive the answer is 1.
    if (texture->archive == archive && !CheckBmp8Texture(texture->name.c_str(), archive)) return 0;
  }
  return 1;
}

void UnloadAllTextures() {
  for (const auto& texture : TextureList()) texture->Unload();
}

int RestoreAllTextures() {
  for (const auto& texture : TextureList()) {
    if (!texture->RestoreIfLost()) return 0;
  }
  return 1;
}

int EvictLruTexture() {
  // Zero tells the caller that nothing is left to evict.
  if (ResidentList().empty()) return 0;
  CTexture::EvictLru();
  return 1;
}
