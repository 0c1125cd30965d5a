// kelvo-fuzz-seeds OUTDIR: writes small, valid inputs for the fuzz targets
// whose input is not a data file of kelvo-mkdata, one folder per target
// (OUTDIR/<target>/<seed>): execute buffers in the execute-buffer target's
// layout, a bitmap, an archive, input scripts, gun-fire packets, the
// targets database, the cockpit message map, the training sound map and a
// waypoint file, a network session's messages, a cursor sweep over each
// menu page, the player files of every service, and session searches, LAN
// and serial link streams, lobby settings and received messages. CI starts each target's corpus from these and from the smallest
// files of the data set.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/ai_commands.h"
#include "core/control_messages.h"
#include "core/net_buffer.h"
#include "core/net_message.h"
#include "menus/page_list.h"
#include "net/lobby/multiplayer_settings.h"
#include "net/session/enumeration_packets.h"
#include "net/session/lan_frames.h"
#include "net/session/link_frames.h"
#include "net/session/session_types.h"
#include "platform/byte_order.h"
#include "platform/d3d/execute_block_writer.h"
#include "sim/plane/gun_fire_packet.h"
#include "sim/plane/plane_state_packet.h"
#include "tools/writers/archive_writer.h"
#include "tools/writers/bmp_writer.h"
#include "tools/writers/output_file.h"
#include "tools/writers/overlay_map_writer.h"
#include "tools/writers/player_file_writer.h"
#include "tools/writers/sound_map_writer.h"
#include "tools/writers/stand_in_pilots.h"
#include "tools/writers/stand_in_targets.h"
#include "tools/writers/stand_in_training.h"
#include "tools/writers/targets_writer.h"
#include "tools/writers/train_waypoint_writer.h"
#include "tools/writers/veteran_pilots.h"

namespace {

namespace d3d = platform::d3d;
namespace fs = std::filesystem;

// The execute-buffer target's input: vertex count (u16), instruction offset
// (u16), a flags byte (bit 0: clipped), three spare bytes, then the buffer.
std::vector<uint8_t> ExecuteSeed(const d3d::ExecuteBlockWriter& block, bool clipped) {
  std::vector<uint8_t> seed(8, 0);
  platform::StoreLE16(seed.data(), uint16_t(block.vertexCount));
  platform::StoreLE16(seed.data() + 2, uint16_t(block.vertices.Size()));
  seed[4] = clipped ? 1 : 0;
  seed.insert(seed.end(), block.vertices.bytes.begin(), block.vertices.bytes.end());
  std::span<const uint8_t> instructions = block.instructions.Block();
  seed.insert(seed.end(), instructions.begin(), instructions.end());
  return seed;
}

// Screen-space triangles copied through, flat and blended.
d3d::ExecuteBlockWriter ScreenTriangles() {
  d3d::ExecuteBlockWriter w;
  w.ScreenVertex(2, 2, 0.5f, 1, 0xFFFF0000u);
  w.ScreenVertex(40, 4, 0.5f, 1, 0xFF00FF00u);
  w.ScreenVertex(8, 40, 0.5f, 1, 0x800000FFu);
  w.ScreenVertex(44, 44, 0.2f, 1, 0xFFFFFFFFu);
  w.States(d3d::kOpStateRender, {{d3d::kRenderShadeMode, d3d::kShadeGouraud},
                                 {d3d::kRenderAlphaBlendEnable, 1},
                                 {d3d::kRenderSrcBlend, d3d::kBlendSrcAlpha},
                                 {d3d::kRenderDestBlend, d3d::kBlendInvSrcAlpha}});
  w.ProcessVertices(d3d::kProcessCopy, 0, 0, w.vertexCount);
  const d3d::TriangleRecord triangles[] = {{0, 1, 2, d3d::kTriFlagStart}, {2, 1, 3, d3d::kTriFlagEven}};
  w.Triangles(triangles);
  w.Exit();
  return w;
}

// Lit, textured, fogged triangles through the device's matrices, material and
// texture handles (1 to 5 in the target's fixture).
d3d::ExecuteBlockWriter LitTriangles() {
  d3d::ExecuteBlockWriter w;
  w.LitVertex(-1, -1, 4, 0, 0, -1, 0, 0);
  w.LitVertex(1, -1, 4, 0, 0, -1, 1, 0);
  w.LitVertex(-1, 1, 6, 0, 0, -1, 0, 1);
  w.LitVertex(1, 1, 0.5f, 0, 0, -1, 1, 1);
  w.States(d3d::kOpStateTransform, {{d3d::kTransformProjection, 1}, {d3d::kTransformWorld, 2}});
  w.States(d3d::kOpStateLight, {{d3d::kLightMaterial, 3},
                                {d3d::kLightAmbient, 0x404040},
                                {d3d::kLightFogMode, d3d::kFogLinear},
                                {d3d::kLightFogStart, d3d::FloatBits(3)},
                                {d3d::kLightFogEnd, d3d::FloatBits(8)}});
  w.States(d3d::kOpStateRender, {{d3d::kRenderTextureHandle, 4},
                                 {d3d::kRenderZEnable, 1},
                                 {d3d::kRenderZWriteEnable, 1},
                                 {d3d::kRenderFogEnable, 1},
                                 {d3d::kRenderTexturePerspective, 1},
                                 {d3d::kRenderTextureMag, d3d::kFilterLinear},
                                 {d3d::kRenderCullMode, d3d::kCullCounterClockwise}});
  w.ProcessVertices(d3d::kProcessTransformLight, 0, 0, w.vertexCount);
  const d3d::TriangleRecord triangles[] = {{0, 1, 2, d3d::kTriFlagStart}, {2, 1, 3, d3d::kTriFlagOdd}};
  w.Triangles(triangles);
  w.Exit();
  return w;
}

// Coloured vertices transformed without lighting, alpha-tested and keyed.
d3d::ExecuteBlockWriter ColouredTriangle() {
  d3d::ExecuteBlockWriter w;
  w.ColoredVertex(0, 0, 2, 0xFF808080u, 0, 0);
  w.ColoredVertex(1, 0, 2, 0x80FF8080u, 1, 0);
  w.ColoredVertex(0, 1, 2, 0x008080FFu, 0, 1);
  w.States(d3d::kOpStateTransform, {{d3d::kTransformProjection, 1}});
  w.States(d3d::kOpStateRender, {{d3d::kRenderTextureHandle, 5},
                                 {d3d::kRenderAlphaTestEnable, 1},
                                 {d3d::kRenderAlphaFunc, d3d::kCmpGreater},
                                 {d3d::kRenderTextureMapBlend, d3d::kTextureBlendModulate}});
  w.ProcessVertices(d3d::kProcessTransform, 0, 0, w.vertexCount);
  const d3d::TriangleRecord triangle{0, 1, 2, d3d::kTriFlagEdgeEnableTriangle};
  w.Triangles({&triangle, 1});
  w.Exit();
  return w;
}

// Triangles larger than the target, crossing every edge and the near plane,
// under each cull mode, depth test and the flat shading of a textured face.
d3d::ExecuteBlockWriter ClippedTriangles(uint32_t cullMode, uint32_t zFunc) {
  d3d::ExecuteBlockWriter w;
  w.LitVertex(-30, -30, 0.2f, 0, 0, -1, -2, -2);
  w.LitVertex(30, -30, 9, 0, 0, -1, 3, -2);
  w.LitVertex(-30, 30, 3, 0, 0, -1, -2, 3);
  w.LitVertex(30, 30, -1, 0, 0, -1, 3, 3);
  w.States(d3d::kOpStateTransform, {{d3d::kTransformProjection, 1}, {d3d::kTransformView, 2}});
  w.States(d3d::kOpStateLight, {{d3d::kLightMaterial, 3}});
  w.States(d3d::kOpStateRender, {{d3d::kRenderTextureHandle, 4},
                                 {d3d::kRenderShadeMode, d3d::kShadeFlat},
                                 {d3d::kRenderCullMode, cullMode},
                                 {d3d::kRenderZEnable, 1},
                                 {d3d::kRenderZFunc, zFunc},
                                 {d3d::kRenderTextureMin, d3d::kFilterLinear},
                                 {d3d::kRenderAntialias, 0},
                                 {d3d::kRenderLastPixel, 1},
                                 {d3d::kRenderAlphaRef, 16},
                                 {d3d::kRenderFogColor, 0x00808080}});
  w.ProcessVertices(d3d::kProcessTransformLight, 0, 0, w.vertexCount);
  const d3d::TriangleRecord triangles[] = {{0, 1, 2, d3d::kTriFlagStart}, {2, 1, 3, d3d::kTriFlagEven},
                                           {0, 2, 1, d3d::kTriFlagStart}};
  w.Triangles(triangles);
  w.Exit();
  return w;
}

writers::Bmp8Image SmallBitmap() {
  writers::Bmp8Image image;
  image.width = image.height = 4;
  image.palette = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  for (int i = 0; i < 16; ++i) image.pixels.push_back(uint8_t(i % 4));
  return image;
}

bool Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  std::string error;
  if (writers::WriteFileBytes(path, bytes, error)) return true;
  std::fprintf(stderr, "kelvo-fuzz-seeds: %s\n", error.c_str());
  return false;
}

std::vector<uint8_t> Text(std::string_view text) { return {text.begin(), text.end()}; }

// The plane-message target's input: id, flags (the class in bits 0-1), the
// sender's code (2 and 3 are the peers holding slots 1 and 2), the block.
std::vector<uint8_t> PlaneMessageSeed(int8_t id, uint8_t flags, uint8_t sender, std::vector<uint8_t> block) {
  std::vector<uint8_t> seed{uint8_t(id), flags, sender};
  seed.insert(seed.end(), block.begin(), block.end());
  return seed;
}

// A network block of its kind's size from peer A (id 0x22), with one int32
// at `at`.
std::vector<uint8_t> PeerBlock(NetMsgKind kind, int at, int32_t value) {
  std::vector<uint8_t> block(size_t(NetMsgSize(kind)), 0);
  platform::StoreLE32(block.data(), uint32_t(NetKindId(kind)));
  platform::StoreLE32(block.data() + 8, 0x22);
  if (at >= 12) platform::StoreLE32(block.data() + at, uint32_t(value));
  return block;
}

std::vector<uint8_t> PeerPlaneState() {
  NetPlaneState state;
  state.Header.From = 0x22;
  state.Slot = 1;
  state.X = 1000;
  state.Z = -3000;
  state.XAxis = {1, 0, 0};
  state.YAxis = {0, 1, 0};
  state.Damage = 2;
  std::vector<uint8_t> block(size_t(NetMsgSize(NETMSG_PLANESTATE)), 0);
  state.Write(block.data());
  return block;
}

// The gun-fire target's input: the sender (i32), then a packet from it.
std::vector<uint8_t> GunFireSeed(int32_t gunType) {
  NetGunFire packet;
  packet.Header.From = 0x2A;
  packet.Shooter = 3;
  packet.GunType = gunType;
  packet.X = 1000.5;
  packet.Y = -2000.25;
  packet.Z = -5000;
  packet.Velocity = {2500, 10, -3};
  packet.Clock = 12.5f;
  std::vector<uint8_t> seed(4 + size_t(NetMsgSize(NETMSG_GUNFIRE)), 0);
  platform::StoreLE32(seed.data(), uint32_t(packet.Header.From));
  packet.Write(seed.data() + 4);
  return seed;
}

// A member of a LAN game that the host takes in: its clock request, the
// slot assignment and its player information, then a peer's plane state.
std::vector<uint8_t> NetSessionSeed(uint8_t flags) {
  std::vector<uint8_t> seed{flags};
  auto add = [&](uint8_t sender, NetMsgKind kind, const auto& message) {
    std::vector<uint8_t> block(static_cast<size_t>(NetMsgSize(kind)));
    message.Write(block.data());
    seed.push_back(sender);
    seed.push_back(static_cast<uint8_t>(block.size()));
    seed.insert(seed.end(), block.begin(), block.end());
  };
  NetClockRequest request;
  request.Header = {NETMSG_CLOCKREQUEST, 0, 0x202};
  request.Clock = 12.5f;
  request.Delay = 0.1f;
  add(2, NETMSG_CLOCKREQUEST, request);
  NetAssignSlot assign;
  assign.Header = {NETMSG_ASSIGNSLOT, 0x101, 0x202};
  assign.HostClock = 12.7f;
  assign.FirstSlot = 1;
  assign.SlotCount = 1;
  add(2, NETMSG_ASSIGNSLOT, assign);
  NetPlayerInfo info;
  info.Header = {NETMSG_PLAYERINFO, 0, 0x202};
  std::memcpy(info.Name.data(), "host", 4);
  add(2, NETMSG_PLAYERINFO, info);
  NetPlaneState state;
  state.Header = {NETMSG_PLANESTATE, 0, 0x303};
  state.Slot = 2;
  state.Stamp = 13.0f;
  add(3, NETMSG_PLANESTATE, state);
  NetClockReply reply;
  reply.Header = {NETMSG_CLOCKREPLY, 0x101, 0x303};
  reply.SlotOffset = 3;
  add(3, NETMSG_CLOCKREPLY, reply);
  return seed;
}

// The session search: a request naming the game, and a host's answer.
std::vector<uint8_t> EnumerationReplySeed() {
  EnumerationReply reply;
  reply.Session.Instance.Bytes.fill(0x5A);
  reply.Session.Name = "Kimpo evening patrol";
  reply.Session.CurrentPlayers = 2;
  reply.Session.MaxPlayers = 8;
  reply.TcpPort = 47630;
  return EncodeEnumerationReply(reply);
}

// A LAN link's stream: every kind of frame a joiner, the host and the other
// members send, one after the other.
std::vector<uint8_t> LanFramesSeed() {
  LanMemberAddress member{0x303, 2, 0x7F000001, 47631};
  LanWelcome welcome{0x202, 0x101, 1, 8, "Kimpo evening patrol", {{member, 0x5678}}};
  LanJoin join;
  join.Instance.Bytes.fill(0x5A);
  join.ListenPort = 47632;
  const uint8_t message[16] = {6, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0};
  std::vector<uint8_t> stream;
  for (const std::vector<uint8_t>& frame :
       {EncodeLanFrame(LanFrameType::Join, EncodeJoin(join)), EncodeLanFrame(LanFrameType::Welcome, EncodeWelcome(welcome)),
        EncodeLanFrame(LanFrameType::Admit, EncodeAdmit({member, 0x5678})),
        EncodeLanFrame(LanFrameType::Hello, EncodeHello({0x303, 0x5678})),
        EncodeLanFrame(LanFrameType::Data, EncodeData(0, message, sizeof message)),
        EncodeLanFrame(LanFrameType::Refused, EncodeRefused(kFailed)), EncodeLanFrame(LanFrameType::Keepalive, {}),
        EncodeLanFrame(LanFrameType::NewHost, {}), EncodeLanFrame(LanFrameType::Bye, {})})
    stream.insert(stream.end(), frame.begin(), frame.end());
  return stream;
}

// A serial or modem line: the modem's answer, then frames of every kind
// with flag and escape bytes in their payloads.
std::vector<uint8_t> LinkFramesSeed() {
  std::vector<uint8_t> stream = Text("ATZ\r\nOK\r\nCONNECT 57600\r\n");
  const LinkFrame frames[] = {
      {LinkFrameType::EnumRequest, 0, 0, std::vector<uint8_t>(16, 0x7E)},
      {LinkFrameType::EnumReply, 0, 0, {0x5A, 0x7D, 2, 8, 'K', 'i', 'm', 'p', 'o', 0}},
      {LinkFrameType::JoinRequest, 0, 0, std::vector<uint8_t>(16, 0x5A)},
      {LinkFrameType::JoinAccept, 0, 0, {2, 2, 0, 0, 1, 1, 0, 0}},
      {LinkFrameType::Data, 1, 0, {6, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0}},
      {LinkFrameType::Ack, 0, 2, {}},
      {LinkFrameType::Keepalive, 2, 2, {}},
      {LinkFrameType::Bye, 3, 2, {}},
  };
  for (const LinkFrame& frame : frames) {
    const std::vector<uint8_t> bytes = EncodeLinkFrame(frame);
    stream.insert(stream.end(), bytes.begin(), bytes.end());
  }
  return stream;
}

// The lobby target's input: 0xff and a settings message after its kind
// field, or the whole message as it comes; either with a chat line, a
// second host plane and the host ready.
std::vector<uint8_t> LobbySettingsSeed(bool afterKind) {
  CMultiplayerSettings settings;
  settings.NumHostPlanes = 2;
  settings.bHostReady = 1;
  std::strcpy(settings.NewerLine, "Ready when you are");
  uint8_t* packed = settings.Pack();
  packed[0] = uint8_t(NetKindId(NETMSG_GAMESETTINGS));
  std::vector<uint8_t> seed(packed + (afterKind ? 4 : 0), packed + NetMsgSize(NETMSG_GAMESETTINGS));
  FreeNetBuffer(packed);
  if (afterKind) seed.insert(seed.begin(), 0xff);
  return seed;
}

// The receive-boundary target's input: the sender the transport reports and
// the own player id, then a message: a player's information from its sender,
// or a session's notice that a player joined (sender 0).
std::vector<uint8_t> ReceiveBoundarySeed(int32_t sender, std::vector<uint8_t> message) {
  std::vector<uint8_t> seed(8, 0);
  platform::StoreLE32(seed.data(), uint32_t(sender));
  platform::StoreLE32(seed.data() + 4, 0x101);
  seed.insert(seed.end(), message.begin(), message.end());
  return seed;
}

std::vector<uint8_t> PlayerInfoMessage(int32_t sender) {
  NetPlayerInfo info;
  info.Header = {NETMSG_PLAYERINFO, 0, sender};
  std::memcpy(info.Name.data(), "wingman", 7);
  std::vector<uint8_t> block(static_cast<size_t>(NetMsgSize(NETMSG_PLAYERINFO)));
  info.Write(block.data());
  return block;
}

std::vector<uint8_t> PlayerJoinedNotice(int32_t player) {
  std::vector<uint8_t> notice(kPlayerSystemMessageSize, 0);
  platform::StoreLE32(notice.data(), DPSYS_CREATEPLAYERORGROUP);
  platform::StoreLE32(notice.data() + 4, DPPLAYERTYPE_PLAYER);
  platform::StoreLE32(notice.data() + 8, uint32_t(player));
  return notice;
}

bool WriteNetworkSeeds(const fs::path& root) {
  return Write(root / "enumeration_reply" / "request", EncodeEnumerationRequest(ApplicationGuid())) &&
         Write(root / "enumeration_reply" / "reply", EnumerationReplySeed()) &&
         Write(root / "lan_frames" / "every_frame", LanFramesSeed()) &&
         Write(root / "link_frames" / "modem_line", LinkFramesSeed()) &&
         Write(root / "lobby_settings" / "after_kind", LobbySettingsSeed(true)) &&
         Write(root / "lobby_settings" / "whole", LobbySettingsSeed(false)) &&
         Write(root / "receive_boundary" / "player_info", ReceiveBoundarySeed(0x202, PlayerInfoMessage(0x202))) &&
         Write(root / "receive_boundary" / "player_joined", ReceiveBoundarySeed(DPID_SYSMSG, PlayerJoinedNotice(0x303)));
}

// The menu-input target's input: a page index, then three-byte steps. Each
// page's seed sweeps the cursor over a grid of the screen, one pass of time
// after each move, so every hot spot's hover handler runs from the start.
std::vector<uint8_t> MenuHoverSweep(uint8_t pageIndex) {
  constexpr uint8_t kMove = 1;
  constexpr uint8_t kPassTime = 8;
  std::vector<uint8_t> seed{pageIndex};
  for (uint8_t row = 0; row < 6; ++row) {
    for (uint8_t column = 0; column < 8; ++column) {
      const uint8_t x = uint8_t(17 + column * 28 + 14);  // screen x = 3x - 50
      const uint8_t y = uint8_t(row * 40 + 20);          // screen y = 2y
      seed.insert(seed.end(), {kMove, x, y, kPassTime, 1, 0});
    }
  }
  return seed;
}

// The player-file target's input: the service's number less one (bit 0x80
// clear: the bytes after the row are the whole file), the row saved, then
// the file the writers make of `rows`.
std::vector<uint8_t> PlayerFileSeed(int service, uint8_t savedRow, const std::vector<writers::PilotRecord>& rows) {
  std::vector<uint8_t> seed{uint8_t(service - 1), savedRow};
  const std::vector<uint8_t> file = writers::EncodePlayerFile(service, rows);
  seed.insert(seed.end(), file.begin(), file.end());
  return seed;
}

// For each service its stand-in pilots, as a whole file and as the
// target's stand-in file without edits (bit 0x80), and the veterans of the
// services that have them: a retired ace and a pilot on his last mission.
bool WritePlayerFileSeeds(const fs::path& root) {
  const fs::path folder = root / "player_file";
  for (int service : {writers::kAirForce, writers::kNavy, writers::kSoviet}) {
    const std::string name = writers::PlayerFileName(service);
    const uint8_t row = uint8_t(service);
    if (!Write(folder / ("stand_in_" + name), PlayerFileSeed(service, row, writers::StandInPilots(service))) ||
        !Write(folder / ("unedited_" + name), {uint8_t(0x80 | (service - 1)), row}))
      return false;
  }
  for (int service : {writers::kAirForce, writers::kSoviet}) {
    const std::vector<writers::PilotRecord> rows{writers::RetiredPilot(service), writers::LastMissionPilot(service)};
    if (!Write(folder / ("veterans_" + std::string(writers::PlayerFileName(service))), PlayerFileSeed(service, 1, rows)))
      return false;
  }
  return true;
}

bool WriteMenuSeeds(const fs::path& root) {
  for (int page = 0; page < kNumMenuPages; ++page) {
    if (!Write(root / "menu_input" / ("page" + std::to_string(page)), MenuHoverSweep(uint8_t(page)))) return false;
  }
  return true;
}

bool WriteSeeds(const fs::path& root) {
  std::vector<uint8_t> archive;
  std::string error;
  if (!writers::BuildArchive({{"ArtWork\\Main.bmp", writers::EncodeBmp8(SmallBitmap())}, {"a", {1, 2, 3, 4}}},
                             archive, error)) {
    std::fprintf(stderr, "kelvo-fuzz-seeds: %s\n", error.c_str());
    return false;
  }
  return Write(root / "execute_buffer" / "screen", ExecuteSeed(ScreenTriangles(), false)) &&
         Write(root / "execute_buffer" / "screen_clipped", ExecuteSeed(ScreenTriangles(), true)) &&
         Write(root / "execute_buffer" / "lit", ExecuteSeed(LitTriangles(), true)) &&
         Write(root / "execute_buffer" / "coloured", ExecuteSeed(ColouredTriangle(), false)) &&
         Write(root / "execute_buffer" / "clipped_none",
               ExecuteSeed(ClippedTriangles(d3d::kCullNone, d3d::kCmpLessEqual), true)) &&
         Write(root / "execute_buffer" / "clipped_clockwise",
               ExecuteSeed(ClippedTriangles(d3d::kCullClockwise, d3d::kCmpGreater), true)) &&
         Write(root / "execute_buffer" / "unclipped_counter",
               ExecuteSeed(ClippedTriangles(d3d::kCullCounterClockwise, d3d::kCmpAlways), false)) &&
         Write(root / "bmp_loader" / "small.bmp", writers::EncodeBmp8(SmallBitmap())) &&
         Write(root / "bmp_loader" / "top_down.bmp",
               writers::EncodeBmp8(SmallBitmap(), writers::BmpRowOrder::TopDown)) &&
         Write(root / "tamrel_file" / "small.tmr", archive) &&
         Write(root / "model_file" / "bridge.mdl",
               writers::WriteTargetGroupModel(writers::StandInTargetModels().back().model)) &&
         Write(root / "plane_messages" / "plane_state",
               PlaneMessageSeed(NetKindId(NETMSG_PLANESTATE), 0, 2, PeerPlaneState())) &&
         Write(root / "plane_messages" / "player_info",
               PlaneMessageSeed(NetKindId(NETMSG_PLAYERINFO), 0, 2, PeerBlock(NETMSG_PLAYERINFO, 16, 1))) &&
         Write(root / "plane_messages" / "gun_fire",
               PlaneMessageSeed(NetKindId(NETMSG_GUNFIRE), 0, 2, PeerBlock(NETMSG_GUNFIRE, 12, 1))) &&
         Write(root / "plane_messages" / "stale_state",
               PlaneMessageSeed(NetKindId(NETMSG_STALESTATE), 0, 2, PeerBlock(NETMSG_STALESTATE, 16, 2))) &&
         Write(root / "plane_messages" / "left_battle",
               PlaneMessageSeed(NetKindId(NETMSG_LEFTBATTLE), 0, 2, PeerBlock(NETMSG_LEFTBATTLE, 0, 0))) &&
         Write(root / "plane_messages" / "reset_planes",
               PlaneMessageSeed(NetKindId(NETMSG_RESETPLANES), 0, 2, PeerBlock(NETMSG_RESETPLANES, 0, 0))) &&
         Write(root / "plane_messages" / "key_down", PlaneMessageSeed(kControlKeyDown, 1, 0, {'G', 0, 0, 0})) &&
         Write(root / "plane_messages" / "jump",
               PlaneMessageSeed(kJumpCommand, 2, 0, {1, 0, 0, 0, 0, 0, 0x40, 0x40})) &&
         Write(root / "plane_messages" / "wingman_key", PlaneMessageSeed(kControlKeyDown, 1, 0, {119, 0, 0, 0})) &&
         Write(root / "plane_messages" / "echelon_command",
               PlaneMessageSeed(kEchelonRight, 2, 0, {1, 0, 0, 0, 0, 0, 0, 0})) &&
         Write(root / "gun_fire_packet" / "machine_gun", GunFireSeed(0)) &&
         Write(root / "gun_fire_packet" / "cannon", GunFireSeed(115)) &&
         Write(root / "targets_database" / "stand_in.tdb",
               writers::WriteTargetsDatabase(writers::StandInTargetsDatabase())) &&
         Write(root / "overlay_map" / "stand_in.dat",
               Text(writers::WriteOverlayMap(writers::StandInOverlayMessages()))) &&
         Write(root / "training_files" / "sound_map.dat", Text(writers::WriteSoundMap(writers::StandInSoundMap()))) &&
         Write(root / "training_files" / "GAYak9.ssv",
               writers::WriteTrainWaypoints(writers::TrainingCourse(kGroundAttackYak9))) &&
         Write(root / "net_session" / "lan_member", NetSessionSeed(2)) &&
         Write(root / "net_session" / "lan_host", NetSessionSeed(3)) && WriteMenuSeeds(root) &&
         WritePlayerFileSeeds(root) && WriteNetworkSeeds(root) &&
         Write(root / "input_script" / "road.txt",
               Text("# a road\n5 key RETURN press\n10 capture\n20 text Q\n24 text Y\n30 move 100 120\n"
                    "31 click 100 120 left\n32 joy 100 200 3 4500\n40 key ESCAPE down\n41 key 27 up\n50 quit\n"));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view argument = argc == 2 ? argv[1] : "";
  if (argc != 2 || argument.empty() || argument.front() == '-') {
    std::fputs("usage: kelvo-fuzz-seeds OUTDIR\n", argument == "--help" ? stdout : stderr);
    return argument == "--help" ? 0 : 2;
  }
  return WriteSeeds(argv[1]) ? 0 : 1;
}
