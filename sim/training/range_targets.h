#pragma once
// The gunnery range of the ground-attack lessons: its two training targets
// (world feet, z down), against which impacts are scored.

inline constexpr double kRangeTargets[2][3] = {{655901, 1290453, -1935}, {658434, 1290339, -1904}};
