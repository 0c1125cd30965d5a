#pragma once
// One texture bitmap of the texture archive, shared by every material that
// names it. The bitmap is loaded lazily into a system-memory source surface;
// on a hardware device it is copied into video memory when first drawn.
// Video memory for textures is a cache: resident textures stay in a
// least-recently-used list, and a texture that does not fit evicts the least
// recently used ones until it does. Every texture of the run is registered
// once, by name, in the global texture list.

#include <cstdint>
#include <list>
#include <string>

#include "render/framework/d3d_records.h"

namespace platform {
class Surface;
}

class TamrelFile;

class CTexture {
 public:
  explicit CTexture(std::string textureName) : name(std::move(textureName)) {}
  ~CTexture();
  CTexture(const CTexture&) = delete;
  CTexture& operator=(const CTexture&) = delete;

  int LoadSource();
  int MakeResident();
  int CreateHandle();
  int Acquire();
  void ReleaseUse();
  D3DTEXTUREHANDLE GetHandle() const { return handle; }
  platform::Surface* GetSourceSurface();
  void MakeNonResident();
  static void EvictLru();
  int RestoreIfLost();
  void Unload();
  void SetArchive(TamrelFile* textureArchive) { archive = textureArchive; }

  int32_t loaded = 0;
  int32_t resident = 0;
  int32_t colourKeyed = 0;
  int32_t colourKeyIndex = 0;
  int32_t useCount = 0;
  bool inResidentList = false;
  std::list<CTexture*>::iterator residentNode;
  int32_t width = 0;
  int32_t height = 0;
  float transparency = 0.0f;
  platform::Surface* sourceSurface = nullptr;
  platform::Surface* videoSurface = nullptr;
  D3DTEXTUREHANDLE handle = 0;
  uint32_t videoSize = 0;
  TamrelFile* archive = nullptr;
  std::string name;

 private:
  int MakeResidentInVideoMemory();
  int UploadToVideoMemory();
  int HalveSource();
  void LeaveResidentList();
  void ReleaseVideoSurface();
  void ReleaseSourceSurface();
};

// The global texture list.
CTexture* FindTexture(const char* name);
CTexture* RegisterTexture(const char* name);
const std::list<CTexture*>& ResidentTextures();
void DeleteAllTextures();
// Textures read from an archive that is about to close forget it: a later
// reload reports the bitmap missing instead of reading a closed archive.
void ForgetTextureArchive(const TamrelFile* archive);
// Whether the bitmap of every texture registered from the archive is there
// and readable, so that no draw can fail on it later; the first that is
// not is reported by name and the result is 0.
int CheckArchiveTextures(TamrelFile* archive);
void UnloadAllTextures();
int RestoreAllTextures();
// Makes the least recently used resident texture non-resident; 1 when one
// was evicted, 0 when none was resident.
int EvictLruTexture();
