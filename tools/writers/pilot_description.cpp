/*
 * Turns a line of key=value pairs into a pilot record. ParsePilotDescription first fills the
 * record from NewPilot, then hands the pairs in text order to SetField, which passes each value to
 * a list parser or checks it against a table of number ranges. The first pair that fails ends the
 * parse and is quoted in the error; the record then keeps what the earlier pairs set.
 */
#include "tools/writers/pilot_description.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "core/pilots/player_data.h"

namespace writers {
namespace {

constexpr size_t kMaxNameLength = 19;
constexpr int32_t kMaxMail = 25;

// std::getline gives no part for empty text or after a trailing separator: "7+" yields one part,
// while "7++8" yields three, the middle one empty.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  std::string part;
  while (std::getline(stream, part, separator)) parts.push_back(part);
  return parts;
}

// The number must use up the whole text, so "3a", " 3" and "" fail. One outside low to high fails
// too, but value already holds it by then.
bool ToNumber(const std::string& text, int32_t low, int32_t high, int32_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

int32_t MedalCount(int service) { return service == kSoviet ? kNumSovietMedals : kNumUSMedals; }

bool ParseMedals(int service, const std::string& value, PilotRecord& pilot) {
  for (const std::string& medal : Split(value, '+')) {
    const std::vector<std::string> parts = Split(medal, 'x');
    int32_t index = 0, devices = 0;
    if (parts.empty() || parts.size() > 2 || !ToNumber(parts[0], 0, MedalCount(service) - 1, index)) return false;
    if (parts.size() == 2 && (service == kSoviet || !ToNumber(parts[1], 0, 99, devices))) return false;
    pilot.Award(MedalOfNumber(index));
    // medalDevices has entries for the US medals only, so a Soviet index could lie past its end.
    if (service != kSoviet) pilot.SetDevices(MedalOfNumber(index), devices);
  }
  return true;
}

bool ParseMail(const std::string& value, PilotRecord& pilot) {
  // NewPilot may have queued a letter for a starting medal; clearing the count and the slots
  // together makes the given list replace it.
  pilot.NumMail = 0;
  pilot.MailQue.fill(0);
  for (const std::string& id : Split(value, '+')) {
    int32_t mail = 0;
    // QueueMail does not check for room, so the count is tested before each letter is added.
    if (pilot.NumMail >= kMaxMail || !ToNumber(id, 1, kNumMailIds, mail)) return false;
    pilot.QueueMail(MailOfNumber(mail));
  }
  return true;
}

// A tour of the service's career.
bool ParseTour(int service, const std::string& value, PilotRecord& pilot) {
  int32_t tour = 0;
  if (!ToNumber(value, 0, TourNumber(LastTour(ServiceOfNumber(service))), tour)) return false;
  pilot.aircraft = TourOfNumber(tour);
  return true;
}

bool SetField(int service, const std::string& key, const std::string& value, PilotRecord& pilot) {
  struct NumberField {
    const char* key;
    int32_t PilotRecord::*field;
    int32_t low, high;
  };
  const NumberField kFields[] = {
      {"mission", &PilotRecord::CurMsnNum, 1, 10},
      {"rank", &PilotRecord::rank, 0, 9},           {"vics", &PilotRecord::num_vics, 0, 999},
      {"complete", &PilotRecord::num_CompleteMsns, 0, 99}, {"success", &PilotRecord::num_SucessMsns, 0, 99},
      {"discipline", &PilotRecord::NumDisciplineAct, 0, 3}, {"wings", &PilotRecord::wings, 0, 2},
      {"noseart", &PilotRecord::NoseArt, 0, 18},    {"trained", &PilotRecord::TrainingStatus, 0, 1},
      {"retired", &PilotRecord::RetirementStatus, 0, 2},
  };
  if (key == "name") {
    pilot.Name = value;
    return value.size() <= kMaxNameLength;
  }
  if (key == "mail") return ParseMail(value, pilot);
  if (key == "tour") return ParseTour(service, value, pilot);
  if (key == "medal") return ParseMedals(service, value, pilot);
  for (const NumberField& f : kFields) {
    if (key == f.key) return ToNumber(value, f.low, f.high, pilot.*(f.field));
  }
  return false;
}

}  // namespace

bool ParsePilotDescription(int service, const std::string& description, PilotRecord& pilot, std::string& error) {
  pilot = NewPilot(service, "");
  for (const std::string& pair : Split(description, ',')) {
    // Only the first '=' splits the pair, so a name may contain more of them.
    const size_t equals = pair.find('=');
    const std::string key = pair.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : pair.substr(equals + 1);
    if (equals == std::string::npos || !SetField(service, key, value, pilot)) {
      error = "bad pilot field '" + pair + "'";
      return false;
    }
  }
  return true;
}

}  // namespace writers
