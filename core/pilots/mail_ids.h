#pragma once
// The letters a pilot's mail queue holds, by the ids the player file keeps.
// The medals' letters are named by their medals' rows (core/pilots/medals.h);
// the others are named here. A MailId is an enum class, so a medal index or
// a plain number does not pass for one: `MailOfNumber` turns a number read
// from the queue into one, `MailNumber` one back into the number it stores.

#include <cstdint>

enum class MailId : int32_t {
  kNoMail = 0,
  kVictoriesMail = 1,
  kNoseArtMail = 2,  // US Air Force: the nose art, with the promotion to 1st Lt.
  kMissionSuccessMail = 3,
  kFirstDisciplineMail = 4,  // the acts 1 to 3 follow on
  kFirstTransferMail = 7,    // US Air Force to the F-80, Soviet to the MiG-15
  kSecondTransferMail = 8,   // US Air Force to the F-86
  kFirstLieutenantMail = 22,
  kCaptainMail = 23,  // US Air Force and Soviet
  kMajorMail = 24,
  kWingsMail = 25,
  kLieutenantJuniorGradeMail = 26,
  kLieutenantMail = 27,  // Navy and Soviet
  kLieutenantCommanderMail = 28,
  kSeniorLieutenantMail = 43,  // the highest named id (kHighestMailId counts the medals' too)
};
using enum MailId;

constexpr int32_t MailNumber(MailId mail) { return static_cast<int32_t>(mail); }
constexpr MailId MailOfNumber(int32_t number) { return static_cast<MailId>(number); }

// The letter of discipline act `act` (0..2), queued as it is recorded.
constexpr MailId DisciplineMail(int32_t act) { return MailOfNumber(MailNumber(kFirstDisciplineMail) + act); }
