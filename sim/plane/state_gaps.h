#pragma once

#include <cstdint>

// A flying plane's machine sends its state at least once a second, so a gap
// of more than two seconds between two states of one aircraft is traced on
// both sides: by the receiver as a silence ("STA - ..."), and by the sender
// when its own frames ran late and the state it sends follows the previous
// one by that long ("NET - own state ..."). Both lines end with the state's
// stamp. The receiving queue traces the states it drops while this machine's
// frames fall behind ("RCV - dropped a plane state ..."), so a silence that
// neither machine's lateness explains is a state lost or held back on the way.
void TraceSilence(int32_t slot, float previous, float stamp);
void TraceLateOwnState(float previous, float stamp);
