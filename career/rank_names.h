#pragma once
// The short names of the ranks, as the roster, the letters and the insignia
// plates show them: the US Air Force by rank index 0..9 (a career reaches
// 0..3), the Navy and the Soviet air force 0..3.

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kServiceUSAF = 1, kServiceNavy = 2, kServiceSoviet = 3;

// The name of a rank of the service; "" for an index outside its ranks.
const char* RankName(int service, int32_t rank);
// The names of the service's ranks 0..count-1.
std::vector<std::string> RankNames(int service, int32_t count);
