// The instructor's voice: cues are posted to the sound manager as sound
// requests, spoken at once, after an interruption, or queued behind the cue
// now playing; each streamed cue reports its own number when it has ended.
// The sound manager speaks one voice at a time: a cue posted while another
// speaks waits for its end. So the words on the screen follow the voices,
// not the posts: each cue's words go up when its voice's turn comes and
// come down when it ends, alone on their lines.

#include <algorithm>
#include <cstdio>

#include "audio/stream_table.h"
#include "core/error_report.h"
#include "core/game.h"
#include "core/stop_streams_messages.h"
#include "platform/debug_trace.h"
#include "render/screen/screen_obj.h"
#include "sim/training/training.h"

namespace {

constexpr float kClogSeconds = 30.0f;
constexpr float kTextLife = 10000.0f;
// The words' lines in the 640x400 flight picture, a line of the screen's
// font (24 high) apart: below the gunsight's ring, clear of the cockpit's
// texts above it (the outside views' readout at 10, the two message lines
// at 30 and 50, the banner at 90) and, for two lines, of the panel.
constexpr int32_t kFirstTextLine = 164, kTextLineStep = 24;

bool HasVoiceStream(int32_t cue) {
  for (StreamGroup group : {StreamGroup::kF86Voices, StreamGroup::kTraining, StreamGroup::kRadio}) {
    if (FindStreamRow(group, SoundOfNumber(cue))) return true;
  }
  return false;
}

}  // namespace

// Posts the cue, shows its text and makes it the cue now playing. A cue
// that no stream speaks would never report its end: it is reported once
// and counts as finished at once.
void CTraining::StartCue(const QueuedCue& cue) {
  char trace[48];
  std::snprintf(trace, sizeof trace, "Training: cue %d\n", cue.Id);
  platform::OutputDebugTrace(trace);
  Post(ProcessMsg{cue.MsgClass, cue.Id, cue.Value1, cue.Value2, cue.pData});
  PlayingCue = cue.Id;
  if (cue.MsgClass != int32_t(SOUND_CUE_MESSAGE_CLASS)) return;
  if (HasVoiceStream(cue.Id)) {
    Speaking.push_back(cue.Id);
    ShowCaption();
    return;
  }
  if (UnstreamedReported.insert(cue.Id).second) ReportError("CTraining: cue %d has no voice stream", cue.Id);
  LastFinishedCue = cue.Id;
}

// Every voice stops: no words stay up.
void CTraining::SilenceVoices() {
  Post(STOP_STREAMS_MESSAGE_CLASS, kStopStreams);
  RemoveCueText(CaptionCue);
  CaptionCue = -1;
  Speaking.clear();
}

// The cue's voice has ended (or is given up): its words come down, and the
// next voice's go up.
void CTraining::EndTurnOf(int32_t cue) {
  const auto found = std::find(Speaking.begin(), Speaking.end(), cue);
  if (found != Speaking.end()) Speaking.erase(found);
  RemoveCueText(cue);
  if (CaptionCue == cue) CaptionCue = -1;
  ShowCaption();
}

// The words of the voice whose turn it is; words going up are traced.
void CTraining::ShowCaption() {
  const int32_t speaking = Speaking.empty() ? -1 : Speaking.front();
  if (speaking == CaptionCue) return;
  RemoveCueText(CaptionCue);
  CaptionCue = speaking;
  fCaptionTime = fNow;
  if (!ShowCueText(speaking)) return;
  char trace[48];
  std::snprintf(trace, sizeof trace, "Training: words %d\n", speaking);
  platform::OutputDebugTrace(trace);
}

void CTraining::VoiceEnded(int32_t cue) {
  LastFinishedCue = cue;
  EndTurnOf(cue);
}

// A cue -1 is no cue: queued or at once it says nothing, and as a sound cue
// (a row's empty entry) it does not interrupt either; only the silence
// request (no message class) stops the voice without a cue.
void CTraining::PlayCue(const QueuedCue& cue, int32_t mode) {
  if (!bVoice) return;
  if (mode == kInterrupt && cue.Id == -1 && cue.MsgClass == int32_t(SOUND_CUE_MESSAGE_CLASS)) return;
  switch (mode) {
    case kInterrupt:
      SilenceVoices();
      if (cue.MsgClass == int32_t(SOUND_CUE_MESSAGE_CLASS)) {
        StartCue(cue);
      } else {
        PlayingCue = -1;
        LastFinishedCue = -1;
      }
      Queue.clear();
      bWaiting = 0;
      break;
    case kAtOnce:
      if (cue.Id != -1) StartCue(cue);
      break;
    default:
      if (cue.Id != -1 && int32_t(Queue.size()) < kQueueSize) Queue.push_back(cue);
      break;
  }
}

bool CTraining::ShowCueText(int32_t cue) {
  if (!pScreen || cue == -1) return false;
  const int32_t index = SoundMap.CueOfSound(cue);
  if (index < 0 || index >= int32_t(CueLines.size()) || CueLines[size_t(index)].empty()) return false;
  int32_t y = kFirstTextLine;
  for (CueLine& line : CueLines[size_t(index)]) {
    if (line.hShown) pScreen->RemoveTextMessage(line.hShown);
    line.hShown = pScreen->AddTextMessage(line.Text.c_str(), y, kTextLife);
    y += kTextLineStep;
  }
  return true;
}

void CTraining::RemoveCueText(int32_t cue) {
  if (cue == -1) return;
  const int32_t index = SoundMap.CueOfSound(cue);
  if (index < 0 || index >= int32_t(CueLines.size())) return;
  for (CueLine& line : CueLines[size_t(index)]) {
    if (!line.hShown) break;
    if (pScreen) pScreen->RemoveTextMessage(line.hShown);
    line.hShown = nullptr;
  }
}

void CTraining::DropQueued(int32_t cue) {
  Queue.erase(std::remove_if(Queue.begin(), Queue.end(), [cue](const QueuedCue& queued) { return queued.Id == cue; }),
              Queue.end());
}

// The queue pump: the head starts once the cue now playing has reported its
// end; a cue that has not reported within 30 seconds counts as finished.
// Words that have been up for 30 seconds give way to the next voice's
// whether or not a cue waits, so that a voice that never reports its end
// keeps no later words off the screen.
void CTraining::CueFinished() {
  if (CaptionCue != -1 && fNow > fCaptionTime + kClogSeconds) EndTurnOf(CaptionCue);
  if (Queue.empty()) return;
  if (LastFinishedCue == PlayingCue && Queue.front().Id != -1) {
    const QueuedCue head = Queue.front();
    Queue.erase(Queue.begin());
    bWaiting = 0;
    StartCue(head);
  } else if (bWaiting && fNow > fWaitStart + kClogSeconds) {
    LastFinishedCue = PlayingCue;
    bWaiting = 0;
    EndTurnOf(PlayingCue);
    if (pGame->bIsProgrammer) ReportError("The voice que was clogged waiting for receipt from msg:%d", PlayingCue);
  } else if (!bWaiting) {
    bWaiting = 1;
    fWaitStart = fNow;
  }
}
