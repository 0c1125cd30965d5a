#pragma once
// The framework's lists of display modes, Direct3D drivers and texture
// formats, and how it chooses among them.

#include <cstdint>

#include "render/framework/d3d_app_info.h"

// Keeps the modes no larger than 1024 x 768 (at most 50), sorted by depth,
// width and height, each descending; the current mode is 640 x 480 x 16 when
// present, else the first.
void D3DAppCollectModes(D3DAppInfo& info, const D3DAppDisplay* modes, int count);

// Adds a driver found by the enumeration (at most 5). A driver whose hardware
// description has a colour model is a hardware driver; with emulation only,
// hardware drivers are skipped.
void D3DAppAddDriver(D3DAppInfo& info, const char* name, const char* about,
                     const D3DAppDeviceDesc& hardware, const D3DAppDeviceDesc& emulation);

// The index of the driver to use for the depths of the mask, D3DAPP_BOGUS
// when no driver renders any of them.
int D3DAppPickDriver(const D3DAppInfo& info, uint32_t depthMask);

// The first mode whose depth is in the mask, 640 x 480 x 16 when it is one of
// them; D3DAPP_BOGUS when none.
int D3DAppPickMode(const D3DAppInfo& info, uint32_t depthMask);

// Marks each mode that the driver renders.
void D3DAppMarkModes(D3DAppInfo& info, int driver);

// Resolves D3DAPP_YOUDECIDE for the driver and the mode and replaces a mode
// that the driver cannot render. 0 with the error string set when nothing
// fits.
int D3DAppVerifyDriverAndMode(D3DAppInfo& info, int* driver, int* mode);

// Adds a texture format of the current driver (at most 50); 8-bit palettised
// formats are skipped for hardware drivers. A 4-4-4-4 format sets bHas4444.
void D3DAppAddTextureFormat(D3DAppInfo& info, platform::PixelFormat format);

// Chooses the texture format among those added and makes it current.
void D3DAppChooseTextureFormat(D3DAppInfo& info, bool prefer4444);
