#pragma once
// The items and spots of the rooms' shared control panel, as the layout
// tables list them: lamps and buttons shown dark by the page art at their
// slot and lit from a cell, the "confirm" lever, and spots over them.

#include "career/pages/career_layout.h"
#include "core/page_ids.h"

namespace room {

inline constexpr const char* kOpsLabels[] = {"operations", "operations"};
inline constexpr const char* kBaseLabels[] = {"air base", "air base"};
inline constexpr const char* kBriefLabels[] = {"briefing", "briefing"};
inline constexpr const char* kBarracksLabels[] = {"barracks", "barracks"};
inline constexpr const char* kFlightLineLabels[] = {"flight line", "flight line"};
inline constexpr const char* kTrainingLabels[] = {"training", "training"};
inline constexpr const char* kPreviousLabels[] = {"previous", "previous"};
inline constexpr const char* kMainLabels[] = {"main", "main"};
inline constexpr const char* kSetupLabels[] = {"setup", "setup"};
inline constexpr const char* kConfirmLabels[] = {"confirm", "confirm", "confirm", "confirm",
                                                 "confirm", "confirm", "confirm"};

// The lamp labels by lamp slot.
inline constexpr std::span<const char* const> kLampLabels[] = {kOpsLabels,      kBaseLabels,       kBriefLabels,
                                                              kBarracksLabels, kFlightLineLabels, kTrainingLabels};

constexpr CareerItem Lamp(const char* name, int32_t slot) {
  return {name, 2, panel::Lamp(slot), FrameSource::kRestInPlace, FrameLook::kLamp, 1, 1, 0, 0, kLampLabels[slot]};
}
constexpr CareerItem Button(const char* name, int32_t slot, std::span<const char* const> labels) {
  return {name, 2, panel::Button(slot), FrameSource::kRestInPlace, FrameLook::kButton, 1, 1, 0, 0, labels};
}
constexpr CareerItem Previous() { return Button("previous", panel::kPrevious, kPreviousLabels); }
constexpr CareerItem Main() { return Button("main", panel::kMain, kMainLabels); }
constexpr CareerItem Setup() { return Button("setup", panel::kSetup, kSetupLabels); }
constexpr CareerItem Confirm() {
  return {"confirm", 7, panel::Button(panel::kConfirm), FrameSource::kRestInPlace, FrameLook::kConfirm, 0, 1, 0, 0,
          kConfirmLabels};
}

constexpr CareerSpot LampSpot(const char* name, int32_t slot, int32_t value) {
  return {name, name, panel::Lamp(slot), value};
}
constexpr CareerSpot ButtonSpot(const char* name, int32_t slot, int32_t value) {
  return {name, name, panel::Button(slot), value};
}
constexpr CareerSpot PreviousSpot() { return ButtonSpot("previous", panel::kPrevious, 0); }
constexpr CareerSpot MainSpot() { return ButtonSpot("main", panel::kMain, MAIN_MENU_PAGE_ID); }
constexpr CareerSpot SetupSpot() { return ButtonSpot("setup", panel::kSetup, SETUP_MENU_PAGE_ID); }
constexpr CareerSpot ConfirmSpot() { return ButtonSpot("confirm", panel::kConfirm, 0); }

}  // namespace room
