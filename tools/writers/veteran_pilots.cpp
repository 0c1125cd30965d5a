/*
 * Makes two pilots for each service and stores them together in that service's player file. The
 * retired pilot is filled in by hand, and the one on the last mission is derived from it, so a
 * change to the first carries over to the second.
 */
#include "tools/writers/veteran_pilots.h"

#include "core/data_set_files.h"

namespace writers {

PilotRecord RetiredPilot(int service) {
  PilotRecord pilot = NewPilot(service, service == kAirForce ? "Gabreski" : "Kozhedub");
  pilot.RetirementStatus = 1;
  pilot.TrainingStatus = 1;
  pilot.rank = 3;
  pilot.CurMsnNum = 10;
  pilot.aircraft = LastTour(ServiceOfNumber(service));
  if (service == kAirForce) {
    pilot.num_CompleteMsns = 40;
    pilot.num_SucessMsns = 30;
    pilot.num_vics = 27;
    pilot.wings = 1;
    pilot.NoseArt = 3;
    for (MedalIndex medal : {kSilverStar, kAirMedal, kNationalDefenseMedal, kKoreanService, kUnitedNationsService})
      pilot.Award(medal);
    // The devices come on top of the medal itself, so 2 stands for three awards, and the medal is
    // awarded before its devices are set.
    pilot.SetDevices(kSilverStar, 2);  // three silver stars
    pilot.SetDevices(kAirMedal, 9);    // ten air medals
  } else {
    pilot.num_CompleteMsns = 20;
    pilot.num_SucessMsns = 19;
    pilot.num_vics = 62;
    for (MedalIndex medal : {kGoldStar1, kOrderOfLenin1, kOrderOfLenin2, kRedStar1, kRedStar2, kRedStar5,
                             kFriendshipMedal, kMedalForValor, kOrderOfGlory3, kMeritoriousService})
      pilot.Award(medal);
  }
  return pilot;
}

PilotRecord LastMissionPilot(int service) {
  PilotRecord pilot = RetiredPilot(service);
  pilot.Name = service == kAirForce ? "Jabara" : "Pepelyaev";
  pilot.RetirementStatus = 0;
  // One mission fewer, and that one a success: 39 flown with 29 successes for the Air Force, 19
  // with 18 for the other service. Rank, tour, mission number and medals stay as they were.
  pilot.num_CompleteMsns -= 1;
  pilot.num_SucessMsns -= 1;
  return pilot;
}

bool WriteVeteranPilotFiles(const std::filesystem::path& root, std::string& error) {
  for (int service : {kAirForce, kSoviet}) {
    // The first failure ends the loop, so a file already written for the earlier service stays on
    // disk.
    if (!WritePlayerFile(root / data_set::kPlayerFolder / PlayerFileName(service), service,
                         {RetiredPilot(service), LastMissionPilot(service)}, error))
      return false;
  }
  return true;
}

}  // namespace writers
