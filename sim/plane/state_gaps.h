#pragma once

#include <cstdint>

// A flying plane's machine sends its state at least once a second, so a gap
// of more than two seconds between two states of one aircraft is traced on
// both sides: by the receiver as a silence ("STA - ..."), and by the sender
// when its own frames ran late and the state it sends follows the previous
// one by that long ("NET - own state ..."). Both lines end with the state's
// stamp, so a silence that the sender did not cause (a state lost or held
// back on the way) is one whose stamp the sender's trace does not name.
void TraceSilence(int32_t slot, float previous, float stamp);
void TraceLateOwnState(float previous, float stamp);
