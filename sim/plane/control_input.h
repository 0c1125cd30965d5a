#pragma once
// The parts of the plane's control-message reader, shared by the files that
// hold them: characters, keys (plain, shifted, programmer, view and wingman
// keys), AI commands and network messages, and the small actions they share.

#include <cstdint>

class CPlaneObject;
struct ProcessMsg;

// The pitch trim holds within this either way, whatever moves it: T, or a
// stick held while the nose holds still.
inline constexpr float kPitchTrimLimit = 0.5f;

// Entry n of the cockpit message map, queued in the message area (an index
// outside the map queues nothing).
void QueueMessage(CPlaneObject& plane, int32_t n);

// The heading of the plane in whole degrees, 0..359.
int32_t HeadingDegrees(const CPlaneObject& plane);
// Moves the plane up by `feet` (down for a negative value).
void LiftPlane(CPlaneObject& plane, float feet);

// The aircraft of a slot in the AI pilot's slot table; null for an empty
// slot or a slot outside 0..15.
CPlaneObject* SlotPlane(const CPlaneObject& plane, int32_t slot);

// Characters (class 2, id 9) and key-down messages (id 10) of the world's
// camera object.
void ReadCharacter(CPlaneObject& plane, int32_t character);
void ReadKeyDown(CPlaneObject& plane, int32_t key);
// The keys read with Shift held, then the programmer's keys.
void ReadShiftedKey(CPlaneObject& plane, int32_t key);
// The view keys; true when the key was one of them.
bool ReadViewKey(CPlaneObject& plane, int32_t key);
// The wingman commands F7..F12.
void SendWingmanCommand(CPlaneObject& plane, int32_t key);

// The arrow keys' stick (keyboard_stick.cpp): a first key-down marks the
// key held (on the ground and under the altitude hold it also steps the
// stick), its key-up lets it go; once a frame, by the frame step dt
// (seconds), the held keys set the stick for the roll or pitch rate they
// ask of the aircraft (on the ground and under the hold they move it on,
// the faster the longer they are held), and, without a held key, it returns
// toward the centre (not under the hold).
void PressStickKey(CPlaneObject& plane, int32_t key);
void ReleaseStickKey(CPlaneObject& plane, int32_t key);
void MoveKeyboardStick(CPlaneObject& plane, float dt);
// True while a pitch key is held or the pitch stick is on its way back to
// the centre from a key: a pull the keys make comes and goes, and is not
// one to trim for.
bool KeysMovePitchStick(const CPlaneObject& plane);

// The inbox of an aircraft out of the flight (crashed, waiting to come
// back) outside a network game: emptied every frame, with only the key
// releases read, so that no key is left held and nothing pressed meanwhile
// acts when the aircraft is back.
void DropControlMsgsWhileRemoved(CPlaneObject& plane);

// AI commands (class 0x10).
void ReadAICommand(CPlaneObject& plane, const ProcessMsg& message);

// Network messages (class 0x40000): each kind is checked for its size, its
// sender and its values before it changes anything.
void ReadNetworkMessage(CPlaneObject& plane, const ProcessMsg& message);

// The same toggles the keys and the joystick commands share.
void ToggleTargetLock(CPlaneObject& plane);
// The keyboard also centres the sticks when the hold goes on.
void ToggleAltitudeHold(CPlaneObject& plane, bool centreSticks);
void GearUp(CPlaneObject& plane);
void GearDown(CPlaneObject& plane);
void FlapsUp(CPlaneObject& plane);
void FlapsDown(CPlaneObject& plane);
void ToggleBrakes(CPlaneObject& plane);
// The first aircraft of the world with the plane's SelectedPlaneId becomes
// its leader when it flies for the same side.
void JoinSelectedPlane(CPlaneObject& plane);
// Bombs and napalm when armed, then the drop tanks when armed.
void ReleaseArmedStores(CPlaneObject& plane, bool bombsAllowed);
