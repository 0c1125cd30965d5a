// Movies written through FFmpeg: PNG pictures of palettised frames and a PCM
// sound track in FFmpeg's own container, which the movie reader plays.

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

#include "platform/movie/movie_file.h"
#include "platform/movie/movie_calls.h"
#include "platform/movie/movie_libraries.h"

namespace platform {
namespace {

constexpr int kSoundRate = 22050;
constexpr int kSoundFrame = 1024;
// The frames are mostly long runs of one colour: zlib's quickest level packs
// them nearly as small as its default (about 2.5 KB a 640x480 frame against
// 1.2 KB) in well under half the time, and inflates them to the same pixels.
constexpr int kFrameCompressionLevel = 1;

struct Output {
  MovieLibraries av;  // first in, last out: everything below is freed through it
  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* sound = nullptr;
  AVStream* videoStream = nullptr;
  AVStream* soundStream = nullptr;
  AVPacket* packet = nullptr;
  Output() {
    if (av.Loaded()) packet = av->av_packet_alloc();
  }
  ~Output() {
    if (!av.Loaded()) return;
    av->av_packet_free(&packet);
    av->avcodec_free_context(&video);
    av->avcodec_free_context(&sound);
    if (format && format->pb) av->avio_closep(&format->pb);
    av->avformat_free_context(format);
  }

  bool Drain(AVCodecContext* codec, AVStream* stream) {
    while (av->avcodec_receive_packet(codec, packet) == 0) {
      av->av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      if (av->av_interleaved_write_frame(format, packet) < 0) return false;
    }
    return true;
  }
  bool Encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
    return av->avcodec_send_frame(codec, frame) == 0 && Drain(codec, stream);
  }
};

AVCodecContext* OpenEncoder(const MovieLibraries& av, AVCodecID id, const std::function<void(AVCodecContext*)>& setUp, AVFormatContext* format) {
  const AVCodec* codec = av->avcodec_find_encoder(id);
  if (!codec) return nullptr;
  AVCodecContext* context = av->avcodec_alloc_context3(codec);
  setUp(context);
  if (format->oformat->flags & AVFMT_GLOBALHEADER) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (av->avcodec_open2(context, codec, nullptr) < 0) av->avcodec_free_context(&context);
  return context;
}

// A buffer over memory the caller keeps for as long as the frame that
// refers to it is in use; letting go of it frees nothing.
AVBufferRef* BorrowedBuffer(const MovieLibraries& av, const void* data, size_t size) {
  return av->av_buffer_create(static_cast<uint8_t*>(const_cast<void*>(data)), size, [](void*, uint8_t*) {}, nullptr,
                              AV_BUFFER_FLAG_READONLY);
}

// The encoder reads each frame's pixels where the content holds them rather
// than from a copy; a frame of another size than the picture is refused.
bool WriteFrames(Output& out, const MovieContent& content, std::string& error) {
  const MovieLibraries& av = out.av;
  const size_t pixels = size_t(content.width) * size_t(content.height);
  std::array<uint32_t, 256> palette;
  for (size_t i = 0; i < palette.size(); ++i) palette[i] = 0xFF000000u | (i < content.palette.size() ? content.palette[i] : 0);
  AVFrame* frame = av->av_frame_alloc();
  bool good = frame != nullptr;
  for (size_t n = 0; good && n < content.frames.size(); ++n) {
    good = content.frames[n].size() == pixels;
    if (!good) {
      error += ": frame " + std::to_string(n) + " is not " + std::to_string(content.width) + " by " +
               std::to_string(content.height) + " pixels";
      break;
    }
    frame->format = AV_PIX_FMT_PAL8;
    frame->width = content.width;
    frame->height = content.height;
    frame->buf[0] = BorrowedBuffer(av, content.frames[n].data(), pixels);
    frame->buf[1] = BorrowedBuffer(av, palette.data(), sizeof palette);
    good = frame->buf[0] && frame->buf[1];
    if (good) {
      frame->data[0] = frame->buf[0]->data;
      frame->linesize[0] = content.width;
      frame->data[1] = frame->buf[1]->data;
    }
    frame->pts = int64_t(n);
    good = good && out.Encode(out.video, out.videoStream, frame);
    av->av_frame_unref(frame);
  }
  av->av_frame_free(&frame);
  return good && out.Encode(out.video, out.videoStream, nullptr);
}

bool WriteSound(Output& out, const std::vector<int16_t>& sound) {
  const MovieLibraries& av = out.av;
  AVFrame* frame = av->av_frame_alloc();
  bool good = true;
  for (size_t at = 0; good && at < sound.size(); at += kSoundFrame) {
    frame->format = AV_SAMPLE_FMT_S16;
    frame->ch_layout = AV_CHANNEL_LAYOUT_MONO;
    frame->sample_rate = kSoundRate;
    frame->nb_samples = int(std::min<size_t>(kSoundFrame, sound.size() - at));
    good = av->av_frame_get_buffer(frame, 0) == 0;
    if (good) std::memcpy(frame->data[0], sound.data() + at, size_t(frame->nb_samples) * 2);
    frame->pts = int64_t(at);
    good = good && out.Encode(out.sound, out.soundStream, frame);
    av->av_frame_unref(frame);
  }
  av->av_frame_free(&frame);
  return good && out.Encode(out.sound, out.soundStream, nullptr);
}

}  // namespace

bool WriteMovieFile(const std::string& path, const MovieContent& content, std::string& error) {
  Output out;
  const MovieLibraries& av = out.av;
  if (!av.Loaded()) {
    error = path + ": cannot write the movie: " + av.Error();
    return false;
  }
  error = path + ": cannot write the movie";
  if (av->avformat_alloc_output_context2(&out.format, nullptr, "nut", path.c_str()) < 0) return false;
  out.video = OpenEncoder(av, AV_CODEC_ID_PNG, [&](AVCodecContext* c) {
    c->width = content.width;
    c->height = content.height;
    c->pix_fmt = AV_PIX_FMT_PAL8;
    c->time_base = {1, content.fps};
    c->compression_level = kFrameCompressionLevel;
  }, out.format);
  if (!out.video) return false;
  out.videoStream = av->avformat_new_stream(out.format, nullptr);
  av->avcodec_parameters_from_context(out.videoStream->codecpar, out.video);
  out.videoStream->time_base = out.video->time_base;
  out.videoStream->avg_frame_rate = {content.fps, 1};
  if (!content.sound.empty()) {
    out.sound = OpenEncoder(av, AV_CODEC_ID_PCM_S16LE, [](AVCodecContext* c) {
      c->sample_fmt = AV_SAMPLE_FMT_S16;
      c->sample_rate = kSoundRate;
      c->ch_layout = AV_CHANNEL_LAYOUT_MONO;
      c->time_base = {1, kSoundRate};
    }, out.format);
    if (!out.sound) return false;
    out.soundStream = av->avformat_new_stream(out.format, nullptr);
    av->avcodec_parameters_from_context(out.soundStream->codecpar, out.sound);
    out.soundStream->time_base = out.sound->time_base;
  }
  if (av->avio_open(&out.format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0 || av->avformat_write_header(out.format, nullptr) < 0) {
    return false;
  }
  if (!WriteFrames(out, content, error) || (out.sound && !WriteSound(out, content.sound))) return false;
  if (av->av_write_trailer(out.format) < 0) return false;
  error.clear();
  return true;
}

}  // namespace platform
