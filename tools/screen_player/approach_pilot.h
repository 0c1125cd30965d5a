#pragma once
// A keyboard pilot that brings a career sortie home by what the cockpit
// frames show, as the README tells a new player: Z three times to the final
// approach, then the throttle back, the gear down, the speed brakes out and,
// once slow, the first notch of flaps; the wings held level by the horizon,
// a steady glide toward a point a little past the runway's near end, judged
// by the height the runway's narrowing gives and the near end's depth below
// the true horizon, the line held by how the runway leans, a flare when the
// narrowing says the wheels are close, the throttle back, and the brakes
// left on through the roll-out.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/screen_player/gun_pilot.h"
#include "tools/screen_player/person_pace.h"
#include "tools/screen_player/runway_picture.h"
#include "tools/screen_player/sight_picture.h"
#include "tools/screen_player/trend.h"

namespace screen_player {

class ApproachPilot {
 public:
  explicit ApproachPilot(PersonPace pace);

  // The keys decided at the look at `pass`, due no sooner than the pace
  // allows.
  std::vector<KeyEvent> Look(uint32_t pass, const frame_probe::RgbPicture& frame);

  // What the last look saw, one line for the look file's comment.
  const std::string& LastSeen() const { return lastSeen_; }

 private:
  void Jump(uint32_t pass, std::vector<KeyEvent>& keys);
  void SetUpForLanding(uint32_t pass, const SightPicture& sight, std::vector<KeyEvent>& keys);
  void Fly(uint32_t pass, const SightPicture& sight, const std::optional<RunwayPicture>& runway,
           std::vector<KeyEvent>& keys);
  bool RollingOut(uint32_t pass) const;
  double HorizonForNose(const SightPicture& sight, const std::optional<RunwayPicture>& runway) const;
  double WantedBank(const std::optional<RunwayPicture>& runway) const;
  double WantedNose(const std::optional<RunwayPicture>& runway) const;
  bool RollToward(uint32_t pass, const SightPicture& sight, double wantedBank, std::vector<KeyEvent>& keys);
  void Press(uint32_t pass, const std::string& key, double seconds, std::vector<KeyEvent>& keys);
  bool KeysPending(uint32_t pass) const { return pass + pace_.reaction < nextPress_; }

  PersonPace pace_;
  int jumps_ = 0;
  uint32_t settledAt_ = 0;  // no look at the view before this pass after the last jump
  std::optional<double> levelHorizonOffset_;  // the horizon below the pipper in level flight
  uint32_t flapsAt_ = 0;
  bool flapsDown_ = false;
  bool low_ = false;  // the last look showed the wheels close enough to flare
  std::optional<uint32_t> flareStart_;
  Trend heightTrend_;  // the height the runway's narrowing shows
  Trend noseTrend_;
  ScreenPoint pipper_{320, 150};
  uint32_t nextPress_ = 0;  // no key goes down before this pass
  std::string lastSeen_;
};

}  // namespace screen_player
