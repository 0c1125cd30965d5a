#pragma once
// A lossy link between a LAN game's joiner and its host, for the program
// tests: a relay on the loopback address that loses and delays what passes
// by a seeded random pattern, one time in ten and 250 +/- 250 ms, as a
// poor network would. The joiner looks for sessions at the relay's enumeration
// ports; the relay asks the host's, and answers with the host's session and
// its own link port, so the joiner's link to the host runs through it.
// Enumeration datagrams it loses are gone. The game's messages go on TCP
// links, where a lost segment is sent again, so a piece of a link's stream
// that the relay loses comes after a retransmission time (200 ms, doubled
// for each further loss of the same piece) and holds back what follows it.

#include <cstdint>
#include <string>

// Relays until FILE exists (for at most ten minutes) and prints what it
// relayed, lost and held; 0, or 1 when it could not take the ports.
int RelayThroughLossyLink(uint16_t hostEnumerationPort, uint16_t enumerationPort, const std::string& file);
