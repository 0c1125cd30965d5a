#pragma once
// CAlphaObj: the black-out overlay of a flight (process 18, class 0x1000).
// The wound effect posts a black-out intensity (id 1, value 1 = 0-100 and
// more) every frame while it runs; the overlay turns the last intensity of
// the frame into a level 0-5 (intensity / 20) and asks the screen layer to
// lay that level's full-screen picture over the frame (class 0x40, id 2,
// value 1 = the level, data = the picture; white is transparent). A frame
// without an intensity posts nothing, so the picture goes with the effect.

#include <array>
#include <cstdint>

#include "core/process.h"

namespace platform {
class Surface;
}  // namespace platform

class CAlphaObj : public CProcessObj {
 public:
  static constexpr int32_t kLevels = 6;

  CAlphaObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle);
  ~CAlphaObj() override;

  void ReleaseDirectXObjects() override;
  // Loads the six pictures "BlackOutOverlay0.bmp" to "...5.bmp"; 0 at the
  // first that does not load (the ones before it stay).
  int InitDirectXObjects() override;
  int Execute() override;

  std::array<platform::Surface*, kLevels> BlackOutSurfaces{};
  int32_t Level = 0;
};

// The black-out level of an intensity: intensity / 20 within 0-5.
int32_t BlackOutLevel(int32_t intensity);
