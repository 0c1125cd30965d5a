// The settings files: defaults on a fresh start, the capability gates,
// values made sound, the sound messages and the set-up page's operations.

#include "menus/settings_files.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>

#include "core/globals.h"
#include "core/page_ids.h"
#include "core/settings_messages.h"
#include "core/sound_control_messages.h"
#include "platform/byte_order.h"
#include "render/framework/render_context.h"
#include "tests/core/core_fixture.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/settings_writer.h"

namespace {

using kelvo_test::CoreWorld;
using kelvo_test::LoggingProcess;

// A file that cannot be opened gives an empty vector, so a missing file and an empty one look the
// same to the caller.
std::vector<uint8_t> FileBytes(const char* path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const char* path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories("PlayerData");
  // The stream is a temporary, so the file is closed and its bytes written out by the end of this
  // statement. Callers can load the file straight away.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class SettingsFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The code under test reaches the game and the post office through globals, so they are
    // pointed at this fixture's own world for each test.
    SetGlobals(&world_.postOffice, &world_.game, &world_.gameHandle, world_.executeList.get());
    pRenderContext = &context_;
    GiveEveryCapability();
  }
  void TearDown() override {
    // Cleared while the members still exist. They are destroyed after TearDown, and the globals
    // must not be left pointing at them.
    pRenderContext = nullptr;
    SetGlobals(nullptr, nullptr, nullptr, nullptr);
  }

  // Also called in the middle of a test to bring the capabilities back after a run without them.
  void GiveEveryCapability() {
    context_.DeviceDesc.dwTriRasterCaps = D3DPRASTERCAPS_FOGVERTEX;
    context_.DeviceDesc.dwTriTextureCaps = D3DPTEXTURECAPS_ALPHA;
    context_.DeviceDesc.dwTriTextureFilterCaps = D3DPTFILTERCAPS_LINEAR;
    context_.DeviceDesc.dwDeviceZBufferBitDepth = 0x400;
    context_.bHardware = 1;
    context_.bHas4444 = 1;
  }

  // The (id, value1) of the sound and settings messages posted, in order.
  std::vector<std::pair<int32_t, int32_t>> SoundMessages() {
    std::vector<std::pair<int32_t, int32_t>> found;
    for (const ProcessMsg& msg : listener_->Inbox) found.emplace_back(msg.MsgId, msg.Value1);
    // Emptied on every call, so each call returns only what was posted since the one before.
    listener_->Inbox.clear();
    return found;
  }

  // The order of these members matters. The folder is made first and removed last, and the world
  // has to exist before the two processes that are constructed with it.
  kelvo_test::TempFolder folder_;
  CoreWorld world_;
  RenderContext context_;
  LoggingProcess* poster_ = new LoggingProcess(world_, 13, 0);
  LoggingProcess* listener_ = new LoggingProcess(world_, 31, SOUND_CONTROL_MESSAGE_CLASS | SETTINGS_MESSAGE_CLASS);
};

TEST_F(SettingsFilesTest, AFreshFolderGetsTheDefaults) {
  CGame& game = world_.game;
  LoadSettingsFiles(poster_, &game);
  EXPECT_EQ(FileBytes(kGameVarsPath).size(), 0u) << "game paths are resolved, not taken literally";
  // There was no counter file, so the count starts at 0 and this first load stores 1.
  EXPECT_EQ(FileBytes("PlayerData/GameVars.bin"), EncodeRunCounter(1));
  EXPECT_EQ(FileBytes("PlayerData/SetupVars.bin"), EncodeSetupVars(kDefaultSetupVars));
  EXPECT_EQ(FileBytes("PlayerData/SetupVars.bin").size(), 76u);
  const std::vector<uint8_t> joystick = FileBytes("PlayerData/JoyStick.bin");
  ASSERT_EQ(joystick.size(), 257u);
  EXPECT_EQ(joystick[2], 25);
  EXPECT_EQ(joystick[8], 14);
  EXPECT_EQ(joystick[128], 6);
  EXPECT_EQ(joystick[3], 0);
  EXPECT_EQ(game.RunCounter, 1);
  EXPECT_EQ(game.JoystickMap[4], 2);
  EXPECT_EQ(game.bJoyMapReload, 1) << "the first menus of a run";
  EXPECT_EQ(game.DetailDistance, 92400);
  EXPECT_EQ(game.TextureDistance, 66000);
  EXPECT_EQ(game.SoundVolumes[0], -1500);
  // The order is crossed: Detail[0] takes the texture distance and Detail[1] the detail distance.
  EXPECT_EQ(context_.Detail[0], 66000);
  EXPECT_EQ(context_.Detail[1], 92400);
  // The order is part of the check: effects, voices, then the music as two messages, its volume
  // first and the switch after it with value 0.
  const std::vector<std::pair<int32_t, int32_t>> loader = {
      {kSoundEffectsOn, -1500}, {kSoundVoicesOn, -1500}, {kMusicVolumeNotice, -1500}, {kMusicOnNotice, 0}};
  EXPECT_EQ(SoundMessages(), loader);
  game.CurrentPage = MAIN_MENU_PAGE_ID;
  // Cleared by hand, so that a second load setting it again would be seen.
  game.bJoyMapReload = 0;
  LoadSettingsFiles(poster_, &game);
  EXPECT_EQ(game.RunCounter, 2);
  EXPECT_EQ(game.bJoyMapReload, 0) << "only the first time in a run";
}

TEST_F(SettingsFilesTest, GatesActInMemoryOnly) {
  // A default context offers none of the capabilities, so each of the five settings must be
  // refused although the file asks for it.
  context_ = RenderContext{};
  SetupVarArray everythingOn = kDefaultSetupVars;
  for (int i : {kFog, kTransparency, kZBuffer, kAlphaTextures, kBilinear}) everythingOn[i] = 1;
  std::string error;
  ASSERT_TRUE(writers::WriteSettingsFiles("PlayerData", everythingOn, DefaultJoyMap(), 5, error)) << error;
  LoadSettingsFiles(poster_, &world_.game);
  for (int i : {kFog, kTransparency, kZBuffer, kAlphaTextures, kBilinear}) EXPECT_EQ(world_.game.Settings[i], 0) << i;
  EXPECT_EQ(world_.game.bFogEnabled, 0);
  EXPECT_EQ(world_.game.bLinearFilter, 0);
  EXPECT_EQ(FileBytes("PlayerData/SetupVars.bin"), EncodeSetupVars(everythingOn)) << "the file keeps its values";
  // The stored counter was 5 and this load adds one. The load below adds another.
  EXPECT_EQ(world_.game.RunCounter, 6);

  GiveEveryCapability();
  // The same files are loaded again with nothing rewritten in between. The settings come back as
  // 1, which they could not do if the gates had changed the stored values.
  LoadSettingsFiles(poster_, &world_.game);
  for (int i : {kFog, kTransparency, kZBuffer, kAlphaTextures, kBilinear}) EXPECT_EQ(world_.game.Settings[i], 1) << i;
  EXPECT_EQ(world_.game.bZBufferOn, 1);
  EXPECT_EQ(context_.bZBufferOn, 1);
}

TEST_F(SettingsFilesTest, FileValuesAreMadeSound) {
  SetupVarArray wild = kDefaultSetupVars;
  // Each value lies outside what its setting accepts. The sky detail of 7 becomes 1, the volumes
  // are held to -3000 and 0, the texture detail of 1 rises to 26400 and the texture distance of
  // 999999 falls to 132000.
  wild[kSkyDetail] = 7;
  wild[kEffectsVolume] = -9000;
  wild[kVoiceVolume] = 400;
  wild[kTextureDetail] = 1;
  wild[kTextureDistance] = 999999;
  JoyMapArray joystick{};
  // The first two entries must load as 0, while the 25 in the third is kept; 26 is just past that
  // largest kept value.
  joystick[0] = 3;
  joystick[1] = 26;
  joystick[2] = 25;
  std::string error;
  // With the counter already at INT32_MAX, adding one would overflow a signed integer, which C++
  // leaves undefined. The load has to stop there instead.
  ASSERT_TRUE(writers::WriteSettingsFiles("PlayerData", wild, joystick, INT32_MAX, error)) << error;
  CGame& game = world_.game;
  LoadSettingsFiles(poster_, &game);
  EXPECT_EQ(game.Settings[kSkyDetail], 1);
  EXPECT_EQ(game.SoundVolumes[0], -3000);
  EXPECT_EQ(game.SoundVolumes[1], 0);
  EXPECT_EQ(game.DetailDistance, 26400);
  EXPECT_EQ(game.TextureDistance, 132000);
  EXPECT_EQ(game.JoystickMap[0], 0);
  EXPECT_EQ(game.JoystickMap[1], 0);
  EXPECT_EQ(game.JoystickMap[2], 25);
  EXPECT_EQ(game.RunCounter, INT32_MAX) << "the counter stops at its largest value";

  // Short files: the values beyond their end take the defaults.
  WriteBytes("PlayerData/SetupVars.bin", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  WriteBytes("PlayerData/JoyStick.bin", {0, 9});
  // Two bytes are too few for a counter. They are not read as a small 1, which would give 2 after
  // the load; the count starts at 0 and becomes 1.
  WriteBytes("PlayerData/GameVars.bin", {1, 0});
  LoadSettingsFiles(poster_, &game);
  // The twelve zero bytes reach the sky detail, so its 0 comes from the file. Fog and the music
  // volume lie beyond the end and take their defaults, 1 and -1500.
  EXPECT_EQ(game.Settings[kSkyDetail], 0);
  EXPECT_EQ(game.Settings[kFog], 1);
  EXPECT_EQ(game.SoundVolumes[2], -1500);
  EXPECT_EQ(game.JoystickMap[1], 9);
  EXPECT_EQ(game.JoystickMap[2], 25);
  EXPECT_EQ(game.RunCounter, 1);
}

TEST_F(SettingsFilesTest, EachMissingFileAloneIsCreated) {
  JoyMapArray custom{};
  // The default for entry 3 is 0, so an 11 found there after a load shows that the existing map
  // was read and not replaced.
  custom[3] = 11;
  std::string error;
  ASSERT_TRUE(writers::WriteSettingsFiles("PlayerData", kDefaultSetupVars, custom, 0, error)) << error;
  std::filesystem::remove("PlayerData/SetupVars.bin");
  LoadSettingsFiles(poster_, &world_.game);
  EXPECT_EQ(world_.game.JoystickMap[3], 11) << "the existing map is kept";
  EXPECT_EQ(FileBytes("PlayerData/SetupVars.bin").size(), 76u);
  SetupVarArray quiet = kDefaultSetupVars;
  // Differs from the default of -1500 for the same reason: it shows that the set-up file was read
  // although the joystick file was missing.
  quiet[kMusicVolume] = -600;
  ASSERT_TRUE(writers::WriteSettingsFiles("PlayerData", quiet, custom, 0, error)) << error;
  std::filesystem::remove("PlayerData/JoyStick.bin");
  LoadSettingsFiles(poster_, &world_.game);
  EXPECT_EQ(world_.game.JoystickMap[3], 0) << "the defaults";
  EXPECT_EQ(world_.game.SoundVolumes[2], -600) << "read from the existing file";
}

TEST_F(SettingsFilesTest, ApplyAndStagingRoundTrip) {
  CGame& game = world_.game;
  LoadSettingsFiles(poster_, &game);
  game.Settings[kEffectsVolume] = -2100;
  game.Settings[kRudderAxis] = 1;
  // Settings holds the values being edited. Applying copies them to the live fields, here
  // SoundVolumes and bRudderAxis, and writes the file.
  ApplySetupVars(&game);
  EXPECT_EQ(game.SoundVolumes[0], -2100);
  EXPECT_EQ(game.bRudderAxis, 1);
  EXPECT_EQ(FileBytes("PlayerData/SetupVars.bin"), EncodeSetupVars(game.Settings));
  // Emptied first, so the values found after LoadSetupStaging can only have come from the live
  // fields.
  game.Settings = {};
  LoadSetupStaging(&game);
  EXPECT_EQ(game.Settings[kEffectsVolume], -2100);
  EXPECT_EQ(game.Settings[kTextureDetail], 92400);
  // A second game object has none of the edits in memory, so what it ends up with comes from the
  // file.
  CGame other;
  LoadSetupVars(poster_, &other);
  EXPECT_EQ(other.Settings, game.Settings) << "what was saved loads again";

  JoyMapArray edited = DefaultJoyMap();
  edited[16] = 24;
  // Out of range, so it must be stored as 0 both in memory and in the file, which is decoded and
  // compared below.
  edited[17] = 200;
  SaveJoyStickMap(&game, edited);
  EXPECT_EQ(game.JoystickMap[16], 24);
  EXPECT_EQ(game.JoystickMap[17], 0);
  EXPECT_EQ(DecodeJoyMap(FileBytes("PlayerData/JoyStick.bin").data(), 257), game.JoystickMap);
}

TEST_F(SettingsFilesTest, VolumeMessagesFollowTheSwitches) {
  CGame& game = world_.game;
  SetupVarArray values = kDefaultSetupVars;
  // Effects and music are switched off and the voices left on. The off messages still carry the
  // volume of -1500, and music that is off gets one message where music that is on gets two.
  values[kSoundOn] = 0;
  values[kMusicOn] = 0;
  std::string error;
  ASSERT_TRUE(writers::WriteSettingsFiles("PlayerData", values, DefaultJoyMap(), 0, error)) << error;
  LoadSettingsFiles(poster_, &game);
  const std::vector<std::pair<int32_t, int32_t>> loader = {
      {kSoundEffectsOff, -1500}, {kSoundVoicesOn, -1500}, {kMusicOffNotice, -1500}};
  EXPECT_EQ(SoundMessages(), loader);
  PostVolumeSettings(&game);
  const std::vector<std::pair<int32_t, int32_t>> page = {
      {kSoundEffectsOff, -1500}, {kSoundVoicesOn, -1500}, {kMusicOffNotice, -1500}};
  EXPECT_EQ(SoundMessages(), page) << "the voices follow their own switch, as in the loader";
}

TEST_F(SettingsFilesTest, WritesReplaceTheWholeFileAndMakeTheFolder) {
  std::filesystem::remove_all("PlayerData");
  LoadSettingsFiles(poster_, &world_.game);
  EXPECT_TRUE(std::filesystem::is_directory("PlayerData"));
  // The three are the counter, the set-up values and the joystick map. A leftover temporary file
  // would make it four.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("PlayerData"), {}), 3)
      << "no temporary files are left";
}

// Every save of a settings file that cannot be written (the file made
// read-only, or the disk full) keeps the stored file and tells the player,
// naming the file. Each save runs in a child process, so the disk can be
// made full for it alone; what it showed comes back through a pipe.
// A small disk of its own (a tmpfs) over PlayerData, holding the settings
// files as they were, in a mount namespace of this process only; false
// where mounting is not permitted.
bool MountOwnDisk(const char* options) {
  // Read before mounting, because the new disk hides the folder's contents once it lies over it.
  std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
  for (const auto& entry : std::filesystem::directory_iterator("PlayerData"))
    files.emplace_back(entry.path().string(), FileBytes(entry.path().c_str()));
  // The steps depend on their order. The process first gets its own mount namespace, then marks
  // all its mounts private, since shared ones would pass the new mount on to the parent, and only
  // then mounts the disk.
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("tmpfs", "PlayerData", "tmpfs", 0, options) != 0)
    return false;
  for (const auto& [path, bytes] : files) WriteBytes(path.c_str(), bytes);
  return true;
}

// The disk filled to its last byte.
void FillDisk() {
  // Each block is flushed at once, so a full disk shows up as a failed stream and the next write
  // ends the loop. The filler stays behind and keeps the space taken.
  std::ofstream filler("PlayerData/filler", std::ios::binary);
  const std::vector<char> block(512, 'x');
  while (filler.write(block.data(), std::streamsize(block.size()))) filler.flush();
}

// Each settings save that cannot write keeps its file as it was and tells
// the player why, in one message; whatever has the file's temporary name is
// never written through or waited on, so past a link, a named pipe or an
// empty folder the save is done and the file a link points at keeps its
// bytes. Each case runs in a child process (the limits and mounts stay
// there), under an alarm so that a save waiting on the pipe fails the test;
// the child checks the saved file where only it can see it (its own disk).
TEST_F(SettingsFilesTest, ASaveThatCannotWriteKeepsTheFileAndSaysWhy) {
  // Every save here changes the bytes of its file, by raising the counter or by editing a value. A
  // save that went through can therefore be told from one that kept the old file. The game path is
  // the spelling the message must show.
  struct Save {
    const char* file;
    const char* gamePath;
    std::function<void(CGame&)> save;
  };
  const Save saves[] = {
      {"PlayerData/GameVars.bin", "PlayerData\\GameVars.bin", [](CGame& game) { LoadGameVars(&game); }},
      {"PlayerData/SetupVars.bin", "PlayerData\\SetupVars.bin",
       [](CGame& game) {
         game.Settings[kEffectsVolume] = -2100;
         ApplySetupVars(&game);
       }},
      {"PlayerData/JoyStick.bin", "PlayerData\\JoyStick.bin",
       [](CGame& game) {
         JoyMapArray edited = DefaultJoyMap();
         edited[16] = 24;
         SaveJoyStickMap(&game, edited);
       }},
  };
  // Must differ from the child's other exit codes, 0 for as expected, 1 for a wrong file and 2 for
  // an exception, so that a missing mount permission is not taken for a failure.
  constexpr int kNoMount = 77;
  struct Obstacle {
    const char* name;
    std::function<bool(const std::string& file)> raise;  // false: the child cannot raise it
    const char* cause;                                     // null: the save is done
  };
  const Obstacle obstacles[] = {
      {"a read-only file",
       [](const std::string& file) { return chmod(file.c_str(), 0400) == 0; },
       "the file is read-only"},
      {"a file size limit",
       [](const std::string&) {
         // By default this signal ends the process when a file grows past the limit. Ignored, it
         // lets the write fail with an error that the save can report. The limit covers files and
         // not pipes, so the message still gets out.
         signal(SIGXFSZ, SIG_IGN);
         const rlimit noRoom{0, 0};
         return setrlimit(RLIMIT_FSIZE, &noRoom) == 0;
       },
       "the file would be larger than the file size limit allows"},
      {"a full disk",
       [](const std::string&) {
         // Fails where mounting is not permitted, and the case is then skipped. The settings files
         // are copied onto the disk before it is filled, so there is a stored file to keep.
         if (!MountOwnDisk("size=64k")) return false;
         FillDisk();
         return true;
       },
       "the disk is full"},
      {"a read-only disk",
       [](const std::string&) {
         // Made read-only only after the settings files have been copied onto it.
         return MountOwnDisk("size=64k") && mount(nullptr, "PlayerData", nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
       },
       "the disk is read-only"},
      {"a folder with a file in it at the temporary name",
       [](const std::string& file) {
         // The file inside matters: an empty folder can simply be removed, which is the last case
         // in this table, but one with contents cannot.
         return mkdir((file + ".tmp").c_str(), 0755) == 0 && bool(std::ofstream(file + ".tmp/kept") << "kept");
       },
       "a folder with files in it is in the way of its temporary file"},
      {"a link to a file outside at the temporary name",
       [](const std::string& file) {
         // The target is relative to the link's own folder, so it leads from PlayerData to the
         // outside.txt written beside it for each case.
         return symlink("../outside.txt", (file + ".tmp").c_str()) == 0;
       },
       nullptr},
      {"a named pipe at the temporary name",
       [](const std::string& file) { return mkfifo((file + ".tmp").c_str(), 0644) == 0; }, nullptr},
      {"an empty folder at the temporary name",
       [](const std::string& file) { return mkdir((file + ".tmp").c_str(), 0755) == 0; }, nullptr},
  };
  LoadSettingsFiles(poster_, &world_.game);
  for (const Save& save : saves) {
    const std::vector<uint8_t> defaults = FileBytes(save.file);
    for (const Obstacle& obstacle : obstacles) {
      SCOPED_TRACE(std::string(save.file) + " past " + obstacle.name);
      // Cases without their own disk change the real file, so it is put back to the defaults
      // before each one.
      WriteBytes(save.file, defaults);
      std::ofstream("outside.txt") << "someone else's";
      int shownPipe[2];
      ASSERT_EQ(pipe(shownPipe), 0);
      pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        // The child never returns into the test runner, whatever happens.
        try {
          // The save's message goes to standard error, which now leads into the pipe to the
          // parent.
          dup2(shownPipe[1], STDERR_FILENO);
          // If the save hangs, the alarm's signal ends the child. WIFEXITED is then false and the
          // parent's assertion reports the signal.
          alarm(10);
          if (!obstacle.raise(save.file)) _exit(kNoMount);
          const std::vector<uint8_t> stored = FileBytes(save.file);
          save.save(world_.game);
          // Undoes the read-only case, so that the parent can write the defaults into the file
          // again for the next one.
          chmod(save.file, 0600);
          const bool kept = FileBytes(save.file) == stored;
          // A case with a cause must leave the file as it was, and a case without one must change
          // it. For a read-only file kept is true and there is a cause, so the code is 0; for a
          // named pipe kept is false and there is no cause, so it is 0 again. A mismatch gives 1.
          _exit(kept == (obstacle.cause != nullptr) ? 0 : 1);
        } catch (...) {
          _exit(2);
        }
      }
      // The parent has to close its own writing end. While it stays open the read loop below never
      // sees the end of the pipe and waits forever.
      close(shownPipe[1]);
      std::string shown;
      char chunk[256];
      // Read to the end before waiting for the child. A child with more output than the pipe can
      // hold would block on writing while the parent waited for it to exit.
      for (ssize_t count; (count = read(shownPipe[0], chunk, sizeof chunk)) > 0;) shown.append(chunk, size_t(count));
      close(shownPipe[0]);
      int status = 0;
      waitpid(child, &status, 0);
      // Clears the obstacle for the next case. For a link this removes the link itself and leaves
      // its target alone.
      std::filesystem::remove_all(save.file + std::string(".tmp"));
      ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
      if (WEXITSTATUS(status) == kNoMount) {
        std::cout << "not tried, no mount here: " << obstacle.name << "\n";
        continue;
      }
      EXPECT_EQ(WEXITSTATUS(status), 0) << "the file was not as it should be";
      size_t messages = 0;
      for (size_t at = shown.find("[Kelvo Ryn Message]"); at != std::string::npos; at = shown.find("[Kelvo", at + 1))
        ++messages;
      EXPECT_EQ(messages, obstacle.cause ? 1u : 0u) << shown;
      if (obstacle.cause) {
        const std::string message = "Could not save " + std::string(save.gamePath) + ": " + obstacle.cause + ".";
        EXPECT_NE(shown.find(message), std::string::npos) << shown;
      }
      std::ifstream outside("outside.txt");
      // Opening the temporary name through the link would have emptied or overwritten this file.
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(outside), {}), "someone else's");
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator("PlayerData"), {}), 3) << "no temporary file is left";
    }
  }
}

}  // namespace
