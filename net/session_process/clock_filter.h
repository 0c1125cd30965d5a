#pragma once
// The clock of a machine that follows the host's. Each exchange, a ping
// and the host's reply, tells the host's clock to within half that
// exchange's own round trip: the reply left the host somewhere between the
// ping's leaving and the reply's coming. Of the last few exchanges the one
// with the shortest round trip sets the clock, its bound growing with its
// age by how far two clocks may drift apart since; so a reply held up on a
// bad link moves the clock only while no better one is at hand.

#include <array>
#include <optional>

class ClockFilter {
 public:
  static constexpr int kSamples = 32;
  // How far two machines' clocks may drift apart, s per s: each runs at
  // the rate its states' lag sets, alike within a tenth of a percent or so.
  static constexpr float kDrift = 0.002f;
  // A reply after a longer round trip tells nothing worth keeping.
  static constexpr float kLongestRoundTrip = 5.0f;

  // A ping carrying the clock value went out at frame time t (s).
  void Sent(float clock, float t);
  // The host's reply to the ping that carried pingClock, its clock when it
  // replied, read at frame time t with this machine's clock at clock: what
  // to add to the clock, or nothing for a reply to no ping of ours.
  std::optional<float> Correction(float pingClock, float replyClock, float t, float clock);
  // How far the clock may be from the host's at frame time t; nothing
  // before the first exchange.
  std::optional<float> Uncertainty(float t) const;
  // Forgets every exchange (a new host, a new session).
  void Reset() { *this = ClockFilter{}; }

 private:
  struct Ping {
    float Clock = 0;
    float SentAt = 0;
    bool bWaiting = false;
  };
  struct Sample {
    float RoundTrip = 0;
    float Offset = 0;  // the host's clock less this machine's, as the exchange measured it
    float At = 0;      // frame time of the reply
  };
  const Sample* Best(float t) const;

  std::array<Ping, kSamples> pings_{};
  size_t nextPing_ = 0;
  std::array<Sample, kSamples> samples_{};
  size_t numSamples_ = 0;
};
