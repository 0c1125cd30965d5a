/*
 * Loads textures from an archive into source surfaces and makes them usable by the device. One
 * list owns every registered texture; the other orders those with a video memory copy by last use,
 * and its back is evicted when memory runs short. Acquire loads and makes resident on the first
 * use, and Unload undoes both. Without hardware the handle comes straight from the source surface
 * and the resident list is not used.
 */
#include "render/texture.h"

#include <memory>

#include "core/error_report.h"

namespace {

std::list<std::unique_ptr<CTexture>>& TextureList() {
  static std::list<std::unique_ptr<CTexture>> textures;
  return textures;
}

// Most recently used first.
std::list<CTexture*>& ResidentList() {
  static std::list<CTexture*> resident;
  return resident;
}

}  // namespace

// Unload also leaves the resident list, whose raw pointer would otherwise outlive the object.
CTexture::~CTexture() { Unload(); }

int CTexture::Acquire() {
  // Only the step from zero uses does any work. A failure returns before the count rises, so a
  // failed call must not be paired with ReleaseUse.
  if (useCount == 0) {
    if (!loaded && !LoadSource()) return 0;
    if (resident) {
      // splice relinks the node without copying it, so residentNode stays valid for the later
      // erase.
      if (pRenderContext->bHardware && inResidentList) ResidentList().splice(ResidentList().begin(), ResidentList(), residentNode);
    } else if (!MakeResident()) {
      return 0;
    }
  }
  ++useCount;
  return 1;
}

// Frees nothing: the texture stays resident until it is evicted or unloaded.
void CTexture::ReleaseUse() { --useCount; }

int CTexture::LoadSource() {
  pending_device::ReleaseSurface(sourceSurface);
  sourceSurface = nullptr;
  ReleaseVideoSurface();
  // A transparency of 0.25 gives 191 (0.75 x 255, cut to a whole number).
  int alpha = int((1.0f - transparency) * 255.0f);
  if (archive) sourceSurface = pending_device::LoadBmp8Texture(archive, name.c_str(), colourKeyed, colourKeyIndex, alpha);
  if (!sourceSurface) {
    ReportError("File %s not found!", name.c_str());
    return 0;
  }
  if (pRenderContext->bLowVideoMemory && !sourceSurface->palettized) {
    sourceSurface = pending_device::HalveSurface(sourceSurface);
  }
  // Read after the halving, so the sizes describe the surface that is kept.
  width = sourceSurface->width;
  height = sourceSurface->height;
  videoSize = uint32_t(sourceSurface->height * sourceSurface->pitch);
  loaded = 1;
  return 1;
}

int CTexture::CreateHandle() {
  pending_device::Surface* drawn = videoSurface ? videoSurface : sourceSurface;
  if (!pending_device::CreateTextureHandle(drawn, handle)) {
    ReportError("Could not create a texture handle.\n%s\n", "");
    return 0;
  }
  return 1;
}

int CTexture::MakeResident() {
  if (pRenderContext->bHardware) return MakeResidentInVideoMemory();
  if (!CreateHandle()) return 0;
  resident = 1;
  return 1;
}

int CTexture::MakeResidentInVideoMemory() {
  ReleaseVideoSurface();
  uint32_t freeMemory = pending_device::FreeTextureMemory();
  // Makes room by arithmetic first: with 100 bytes free and 250 needed, textures of 80 and 90 go,
  // giving 270. Eviction drops the video copy, not the object, so its size can still be read
  // afterwards.
  while (videoSize > freeMemory && !ResidentList().empty()) {
    CTexture* evicted = ResidentList().back();
    EvictLru();
    freeMemory += evicted->videoSize;
  }
  uint32_t freeBefore;
  for (;;) {
    // Taken anew for each try, so the difference after the loop is the cost of this surface alone.
    freeBefore = pending_device::FreeTextureMemory();
    bool outOfMemory = false;
    videoSurface = pending_device::CreateVideoSurface(*sourceSurface, outOfMemory);
    if (videoSurface) break;
    if (!outOfMemory) {
      ReportError("Could not create the destination texture surface.\n%s", "");
      return 0;
    }
    if (ResidentList().empty()) {
      ReportError("No More Textures In video memory!");
      return 0;
    }
    // The sum above is only an estimate; when creation still runs out of memory, one more texture
    // goes before each retry.
    EvictLru();
  }
  videoSize = freeBefore - pending_device::FreeTextureMemory();
  if (!videoSurface->inVideoMemory) ReportError("Texture %s NOT IN video memory!", name.c_str());
  if (!CreateHandle()) {
    ReleaseVideoSurface();
    return 0;
  }
  ResidentList().push_front(this);
  residentNode = ResidentList().begin();
  inResidentList = true;
  resident = 1;
  return 1;
}

pending_device::Surface* CTexture::GetSourceSurface() {
  if (!loaded && !LoadSource()) return nullptr;
  return sourceSurface;
}

void CTexture::LeaveResidentList() {
  if (!inResidentList) return;
  ResidentList().erase(residentNode);
  inResidentList = false;
}

void CTexture::ReleaseVideoSurface() {
  pending_device::ReleaseSurface(videoSurface);
  videoSurface = nullptr;
}

void CTexture::MakeNonResident() {
  // The source surface stays, so MakeResident can rebuild the video copy without reading the
  // archive.
  LeaveResidentList();
  ReleaseVideoSurface();
  handle = 0;
  resident = 0;
}

void CTexture::EvictLru() {
  if (ResidentList().empty()) return;
  ResidentList().back()->MakeNonResident();
}

int CTexture::RestoreIfLost() {
  if (!videoSurface || !videoSurface->lost) return 1;
  MakeNonResident();
  return MakeResident();
}

void CTexture::Unload() {
  if (!loaded) return;
  MakeNonResident();
  pending_device::ReleaseSurface(sourceSurface);
  sourceSurface = nullptr;
  loaded = 0;
}

CTexture* FindTexture(const char* name) {
  for (const auto& texture : TextureList()) {
    if (texture->name == name) return texture.get();
  }
  return nullptr;
}

CTexture* RegisterTexture(const char* name) {
  // Names are not compared here: after a second registration of a name, FindTexture still returns
  // the first.
  TextureList().push_back(std::make_unique<CTexture>(name));
  return TextureList().back().get();
}

const std::list<CTexture*>& ResidentTextures() { return ResidentList(); }

void DeleteAllTextures() { TextureList().clear(); }

void UnloadAllTextures() {
  for (const auto& texture : TextureList()) texture->Unload();
}

int RestoreAllTextures() {
  for (const auto& texture : TextureList()) {
    if (!texture->RestoreIfLost()) return 0;
  }
  return 1;
}

void EvictLruTexture() { CTexture::EvictLru(); }
