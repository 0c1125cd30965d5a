#pragma once
// A keyboard pilot that flies by what the cockpit frames show, as a new
// player is told to: select the enemy, bring the pipper near its marker
// with taps of the arrow keys and hold it steady against the horizon (a
// collision course), keep the wings near level, hold Space while the
// aircraft itself sits in the ring, and after a pass fly on, then turn until
// the marker is back in view, pressing A when the horizon is lost. Each look
// decides at most a roll key and a pitch key, each held for a time that
// grows with how far off the sight is, and none while the last ones are
// still to come.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/screen_player/person_pace.h"
#include "tools/screen_player/sight_picture.h"
#include "tools/screen_player/trend.h"

namespace screen_player {

struct KeyEvent {
  uint32_t pass = 0;
  std::string key;  // the script's key name
  bool down = true;
};

class GunPilot {
 public:
  GunPilot(PersonPace pace, bool turnLeft);

  // The keys decided at the look at `pass`, due no sooner than the pace
  // allows; the frame is read for the aircraft once its marker is gone.
  std::vector<KeyEvent> Look(uint32_t pass, const frame_probe::RgbPicture& frame);

  // What the last look saw, one line for the look file's comment.
  const std::string& LastSeen() const { return lastSeen_; }

 private:
  std::optional<ScreenPoint> FindTarget(uint32_t pass, const SightPicture& sight,
                                        const frame_probe::RgbPicture& frame);
  void Steer(uint32_t pass, const SightPicture& sight, ScreenPoint target, std::vector<KeyEvent>& keys);
  void Search(uint32_t pass, const SightPicture& sight, std::vector<KeyEvent>& keys);
  void Recover(uint32_t pass, std::vector<KeyEvent>& keys);
  std::optional<double> NoseAboveLevel(const SightPicture& sight) const;
  void UpdateGuns(uint32_t pass, bool fire, std::vector<KeyEvent>& keys);
  void PutLiftOnTarget(uint32_t pass, double bank, double dx, double dy, std::vector<KeyEvent>& keys);
  double FineNoseError(bool markerSeen, ScreenPoint offset, ScreenPoint drift) const;
  void AimFine(uint32_t pass, double bank, double dx, double dy, std::vector<KeyEvent>& keys);
  bool RollToward(uint32_t pass, double bank, double wantedBank, double slack, std::vector<KeyEvent>& keys);
  void Hold(uint32_t pass, const std::string& key, double seconds, std::vector<KeyEvent>& keys);

  PersonPace pace_;
  bool turnLeft_;
  ScreenPoint pipper_{320, 150};
  std::optional<double> levelHorizonOffset_;  // horizon below the pipper in level flight
  std::optional<ScreenPoint> lastTarget_;
  Trend targetSinking_;  // the marker's depth below the horizon, pixels
  std::optional<ScreenPoint> lastOffset_;  // the target from the pipper at the last look
  double markerOffset_ = 0;  // the marker's distance from the pipper at the last look that saw it
  int lastSide_ = 0;     // -1 or 1: the side of the pipper the target was last seen on
  int targetWidth_ = 0;  // the aircraft's width on screen at the last look that saw it
  std::array<int, 3> recentWidths_{};  // its widths at the last looks that saw it, newest first
  uint32_t lastTargetPass_ = 0;
  uint32_t lastMarkerPass_ = 0;
  uint32_t lastLookPass_ = 0;  // the look before this one
  uint32_t lastRecoveryPass_ = 0;
  uint32_t lastNextContactPass_ = 0;
  uint32_t nextKeyPass_ = 0;  // no new arrow key before this pass
  bool firing_ = false;
  std::string lastSeen_;
};

}  // namespace screen_player
