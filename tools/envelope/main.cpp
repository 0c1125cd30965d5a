// kelvo-envelope: flies every aircraft type code on its own flight model,
// headless and without data files, and prints its flight envelope as CSV:
// stall speed, top speed at sea level and at 10,000 ft, best climb rate,
// corner speed, take-off run and steady roll rate. With --check it also
// compares the figures with what the type's constants predict from first
// principles and exits with 1 when one misses.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "flight/body/body_forces.h"
#include "flight/flight_model_table.h"
#include "sim/plane/plane_object.h"
#include "tools/envelope/envelope_flights.h"
#include "tools/envelope/envelope_predictions.h"
#include "tools/envelope/envelope_world.h"

namespace {

constexpr float kMphPerFtS = 1 / 1.4667f;
constexpr float kDegPerRad = 57.29578f;
constexpr int32_t kTypeCodes = 31;

constexpr const char* kNames[kTypeCodes] = {
    "F-86", "F-51", "F9F",  "F-80",  "AD-4",          "F4U",   "MiG-15", "Yak-9",  "F-82",     "F-94", "F-84",
    "B-29", "B-26", "C-54", "C-119", "F-86 (second)", "RB-45", "T-6",    "PBM-5",  "F3D",      "F2H",  "test track",
    "F7F",  "OE-1", "La-7", "IL-10", "Po-2",          "Tu-2",  "T-33",   "Yak-18", "MiG-15UTI"};

struct Figure {
  const char* what;
  float measured, predicted, tolerance;  // tolerance as a share of the prediction
};

std::vector<Figure> Figures(const envelope::Measurement& m, const envelope::Prediction& p) {
  return {
      {"top speed at sea level", m.topSpeedSea, p.topSpeedSea, 0.03f},
      {"top speed at 10,000 ft", m.topSpeed10k, p.topSpeed10k, 0.03f},
      {"stall speed", m.stallSpeed, p.stallSpeed, 0.03f},
      {"best climb", m.bestClimb, p.bestClimb, 0.05f},
      {"load factor below corner speed", m.lowProbeLoad, p.lowProbeLoad, 0.05f},
      {"load factor above corner speed", m.highProbeLoad, p.highProbeLoad, 0.05f},
      {"turn rate below corner speed", m.lowProbeTurn, p.lowProbeTurn, 0.05f},
      {"turn rate above corner speed", m.highProbeTurn, p.highProbeTurn, 0.05f},
  };
}

std::string Number(float value, float scale) {
  if (!(value >= 0)) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", value * scale);
  return text;
}

int Usage() {
  std::fprintf(stderr, "usage: kelvo-envelope [--check]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 2 && std::strcmp(argv[1], "--check") == 0;
  if (argc > 2 || (argc == 2 && !check)) return Usage();
  envelope::EnvelopeWorld world;
  int misses = 0;
  std::printf(
      "type code,name,stall speed (mph),top speed sea level (mph),top speed 10000 ft (mph),"
      "best climb (ft/min),corner speed (mph),take-off run (ft),roll rate (deg/s)\n");
  for (int32_t code = 0; code < kTypeCodes; ++code) {
    const BodyConstants* body = SingleBodyConstants(code);
    if (!body) {
      std::printf("%d,%s,,,,,,,\n", code, kNames[code]);
      continue;
    }
    envelope::Prediction p = envelope::Predict(*body);
    const envelope::Measurement m = envelope::FlyEnvelope(*world.MakePlane(code), *body, p.stallSpeed, p.cornerSpeed);
    // The level run measures the climb from the speed it had settled at.
    p.bestClimb = envelope::BestClimb(*body, m.climbFrom, p.topSpeedSea);
    std::printf("%d,%s,%s,%s,%s,%s,%s,%s,%s\n", code, kNames[code], Number(m.stallSpeed, kMphPerFtS).c_str(),
                Number(m.topSpeedSea, kMphPerFtS).c_str(), Number(m.topSpeed10k, kMphPerFtS).c_str(),
                Number(m.bestClimb, 60).c_str(), Number(m.cornerSpeed, kMphPerFtS).c_str(),
                Number(m.takeOffRun, 1).c_str(), Number(m.rollRate, kDegPerRad).c_str());
    if (!check) continue;
    for (const Figure& f : Figures(m, p)) {
      if (std::fabs(f.measured - f.predicted) <= f.tolerance * std::fabs(f.predicted)) continue;
      std::fprintf(stderr, "%d %s: %s %.4g, predicted %.4g\n", code, kNames[code], f.what, f.measured, f.predicted);
      ++misses;
    }
  }
  return misses ? 1 : 0;
}
