// kelvo-envelope: flies every aircraft type code that has a flight model of
// its own, headless and without data files, and prints its flight envelope
// as CSV: stall speed, top speed at sea level and at 10,000 ft, best climb rate,
// the highest Mach number of level flight up to 40,000 ft, corner speed,
// take-off run and steady roll rate. A full class's aircraft is flown
// twice, on its single-body build-up and on its full component model, and
// on the full model also round a circuit: take-off, climb, a level stretch
// and a landing to a stop. With --check it compares the single-body figures
// with what the type's constants predict from first principles, asks of
// the two models of one aircraft that they agree (top speeds within 5 %,
// best climb within 10 %), of every aircraft that it stays below Mach 0.95
// in level flight, and of every full model that it settles on its wheels at
// rest and flies the whole circuit; it exits with 1 when one misses.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/aircraft_type_table.h"
#include "core/units.h"
#include "flight/body/body_forces.h"
#include "flight/flight_model_table.h"
#include "sim/plane/plane_object.h"
#include "tools/envelope/envelope_circuit.h"
#include "tools/envelope/envelope_flights.h"
#include "tools/envelope/envelope_predictions.h"
#include "tools/envelope/envelope_world.h"
#include "tools/envelope/envelope_models.h"

namespace {

constexpr float kHighestLevelMach = 0.95f;

const char* NameOf(AircraftTypeCode code) { return AircraftTypeEntry(code).Name; }

struct Figure {
  const char* what;
  float measured, reference, tolerance;  // tolerance as a share of the reference
};

// Reports each figure farther from its reference than its tolerance.
int FigureMisses(AircraftTypeCode code, const char* measured, const char* reference, const std::vector<Figure>& figures) {
  int misses = 0;
  for (const Figure& f : figures) {
    if (std::fabs(f.measured - f.reference) <= f.tolerance * std::fabs(f.reference)) continue;
    std::fprintf(stderr, "%d %s: %s %.4g %s, %.4g %s\n", TypeCodeNumber(code), NameOf(code), f.what, f.measured, measured, f.reference,
                 reference);
    ++misses;
  }
  return misses;
}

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

void PrintRow(AircraftTypeCode code, const char* model, const envelope::Measurement& m, const std::string& circuit) {
  std::printf("%d,%s,%s,%s,%s,%s,%.2f,%s,%s,%s,%s,%s%s\n", TypeCodeNumber(code), NameOf(code), model,
              Number(m.stallSpeed, kMphPerFeetPerSecond).c_str(), Number(m.topSpeedSea, kMphPerFeetPerSecond).c_str(),
              Number(m.topSpeed10k, kMphPerFeetPerSecond).c_str(), m.topMach, Number(m.topMachAltitude, 1).c_str(),
              Number(m.bestClimb, 60).c_str(), Number(m.cornerSpeed, kMphPerFeetPerSecond).c_str(),
              Number(m.takeOffRun, 1).c_str(), Number(m.rollRate, kRadiansToDegrees).c_str(), circuit.c_str());
}

// The circuit's columns: climb time (s), the level stretch's largest height
// error (ft) and the touchdown sink rate (ft/s); empty where never reached.
std::string CircuitColumns(const envelope::Circuit& c) {
  return "," + Number(c.climbTime, 1) + "," + Number(c.levelError, 1) + "," + Number(c.touchdownSink, 1);
}

// The two models of one aircraft fly one airplane: level top speeds within
// 5 % of each other, best climbs within 10 %.
std::vector<Figure> Agreement(const envelope::Measurement& single, const envelope::Measurement& full) {
  return {{"top speed at sea level", full.topSpeedSea, single.topSpeedSea, 0.05f},
          {"top speed at 10,000 ft", full.topSpeed10k, single.topSpeed10k, 0.05f},
          {"best climb", full.bestClimb, single.bestClimb, 0.10f}};
}

// No aircraft of these types can pass its critical Mach number in level
// flight, let alone the speed of sound.
int MachMisses(AircraftTypeCode code, const char* model, const envelope::Measurement& m) {
  if (m.topMach <= kHighestLevelMach) return 0;
  std::fprintf(stderr, "%d %s %s model: Mach %.3f in level flight at %.0f ft\n", TypeCodeNumber(code), NameOf(code), model, m.topMach,
               m.topMachAltitude);
  return 1;
}

// What a full model must do: settle at rest and fly the whole circuit.
int FullModelMisses(AircraftTypeCode code, bool settles, const envelope::Circuit& c) {
  int misses = 0;
  auto miss = [&](const char* what) {
    std::fprintf(stderr, "%d %s full model: %s\n", TypeCodeNumber(code), NameOf(code), what);
    ++misses;
  };
  if (!settles) miss("does not settle on its wheels inside its strut strokes");
  if (c.liftOff < 0) miss("never leaves the ground");
  if (c.climbTime < 0) miss("never climbs to the circuit height");
  if (!(c.levelError >= 0 && c.levelError < 100)) miss("does not hold level flight within 100 ft");
  if (!(c.touchdownSink >= 0 && c.touchdownSink < 15)) miss("does not touch down gently");
  if (!c.stopped) miss("does not come to rest on its wheels after the landing");
  return misses;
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
      "type code,name,model,stall speed (mph),top speed sea level (mph),top speed 10000 ft (mph),"
      "highest level Mach,at altitude (ft),"
      "best climb (ft/min),corner speed (mph),take-off run (ft),roll rate (deg/s),"
      "circuit climb (s),circuit level error (ft),touchdown sink (ft/s)\n");
  for (AircraftTypeCode code : kTypeCodes) {
    if (!HasOwnFlightModel(code)) continue;
    const BodyConstants* body = SingleBodyConstants(code);
    if (!body) {
      std::printf("%d,%s,,,,,,,,,,,,,\n", TypeCodeNumber(code), NameOf(code));
      continue;
    }
    const FullConstants* full = FullModelConstants(code);
    // A full class flies its full model for a human: its single-body row
    // flies the build-up on its own.
    auto onSingleBody = [&] {
      CPlaneObject* plane = world.MakePlane(code);
      if (!full) return plane;
      delete plane->pFlightModel;
      plane->pFlightModel = new envelope::CSingleBodyModel(*body);
      return plane;
    };
    envelope::Prediction p = envelope::Predict(*body);
    const envelope::Measurement m = envelope::FlyEnvelope(*onSingleBody(), *body, p.stallSpeed, p.cornerSpeed);
    // The level run measures the climb from the speed it had settled at.
    p.bestClimb = envelope::BestClimb(*body, m.climbFrom, p.topSpeedSea);
    PrintRow(code, "single-body", m, ",,,");
    if (check) {
      misses += MachMisses(code, "single-body", m);
      misses += FigureMisses(code, "flown", "predicted", Figures(m, p));
    }
    if (!full) continue;
    // The type's own class, human-flown: the full model the game flies.
    auto onFullModel = [&] { return world.MakePlane(code); };
    const envelope::Measurement fm = envelope::FlyEnvelope(*onFullModel(), *body, p.stallSpeed, p.cornerSpeed);
    const envelope::Circuit circuit = envelope::FlyCircuit(*onFullModel());
    PrintRow(code, "full", fm, CircuitColumns(circuit));
    if (check) {
      misses += MachMisses(code, "full", fm);
      misses += FigureMisses(code, "on the full model", "on the single-body model", Agreement(m, fm));
      misses += FullModelMisses(code, envelope::SettlesOnItsWheels(*onFullModel()), circuit);
    }
  }
  return misses ? 1 : 0;
}
