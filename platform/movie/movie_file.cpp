#include "platform/movie/movie_file.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

#include "platform/file_paths.h"

namespace platform {
namespace {

constexpr int kSoundRate = 22050;

struct Input {
  AVFormatContext* format = nullptr;
  ~Input() { avformat_close_input(&format); }
  bool Open(const std::string& path) {
    return avformat_open_input(&format, path.c_str(), nullptr, nullptr) == 0 &&
           avformat_find_stream_info(format, nullptr) >= 0;
  }
};

AVCodecContext* OpenDecoder(AVStream* stream) {
  const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
  if (!codec) return nullptr;
  AVCodecContext* context = avcodec_alloc_context3(codec);
  if (avcodec_parameters_to_context(context, stream->codecpar) < 0 || avcodec_open2(context, codec, nullptr) < 0) {
    avcodec_free_context(&context);
  }
  return context;
}

// Every decoded sound frame, converted to 16-bit mono at 22050 Hz.
void AppendSound(AVCodecContext* context, AVFrame* frame, SwrContext*& resampler, std::vector<int16_t>& sound) {
  if (!resampler) {
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    if (swr_alloc_set_opts2(&resampler, &mono, AV_SAMPLE_FMT_S16, kSoundRate, &frame->ch_layout,
                            AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr) < 0 ||
        swr_init(resampler) < 0) {
      return;
    }
  }
  const int room = swr_get_out_samples(resampler, frame->nb_samples);
  if (room <= 0) return;
  const size_t before = sound.size();
  sound.resize(before + size_t(room));
  uint8_t* out = reinterpret_cast<uint8_t*>(sound.data() + before);
  const int made = swr_convert(resampler, &out, room, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
  sound.resize(before + size_t(std::max(made, 0)));
}

}  // namespace

struct MovieFile::Decoder {
  Input input;
  AVCodecContext* video = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  int stream = -1;
  bool flushed = false;

  ~Decoder() {
    av_frame_free(&frame);
    av_packet_free(&packet);
    sws_freeContext(scaler);
    avcodec_free_context(&video);
  }

  // Sends packets until the decoder gives a frame; false at the end.
  bool Receive() {
    for (;;) {
      int result = avcodec_receive_frame(video, frame);
      if (result == 0) return true;
      if (result != AVERROR(EAGAIN) || flushed) return false;
      if (av_read_frame(input.format, packet) < 0) {
        flushed = true;
        avcodec_send_packet(video, nullptr);
        continue;
      }
      if (packet->stream_index == stream) avcodec_send_packet(video, packet);
      av_packet_unref(packet);
    }
  }
};

MovieFile::~MovieFile() = default;

std::unique_ptr<MovieFile> MovieFile::Open(const std::string& gamePath) {
  // FFmpeg's notes on its own conversions stay out of the program's output.
  av_log_set_level(AV_LOG_ERROR);
  const std::string path = ResolvePath(gamePath);
  std::unique_ptr<MovieFile> movie(new MovieFile());
  // First pass: count the picture frames and decode the sound track.
  {
    Input scan;
    if (!scan.Open(path)) return nullptr;
    const int videoIndex = av_find_best_stream(scan.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoIndex < 0) return nullptr;
    const int soundIndex = av_find_best_stream(scan.format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    AVCodecContext* sound = soundIndex >= 0 ? OpenDecoder(scan.format->streams[soundIndex]) : nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int counted = 0;
    while (av_read_frame(scan.format, packet) >= 0) {
      if (packet->stream_index == videoIndex) ++counted;
      if (sound && packet->stream_index == soundIndex && avcodec_send_packet(sound, packet) == 0) {
        while (avcodec_receive_frame(sound, frame) == 0) AppendSound(sound, frame, resampler, movie->sound_);
      }
      av_packet_unref(packet);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    swr_free(&resampler);
    avcodec_free_context(&sound);
    AVStream* stream = scan.format->streams[videoIndex];
    movie->frameCount_ = stream->nb_frames > 0 ? int(stream->nb_frames) : counted;
    AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    if (rate.num > 0 && rate.den > 0) movie->frameMs_ = uint32_t(std::max(1.0, 1000.0 * rate.den / rate.num));
  }
  auto decoder = std::make_unique<Decoder>();
  if (!decoder->input.Open(path)) return nullptr;
  decoder->stream = av_find_best_stream(decoder->input.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (decoder->stream < 0) return nullptr;
  decoder->video = OpenDecoder(decoder->input.format->streams[decoder->stream]);
  if (!decoder->video || decoder->video->width <= 0 || decoder->video->height <= 0 || movie->frameCount_ <= 0) {
    return nullptr;
  }
  movie->width_ = decoder->video->width;
  movie->height_ = decoder->video->height;
  movie->decoder_ = std::move(decoder);
  return movie;
}

bool MovieFile::DecodeNextFrame(std::vector<uint16_t>& pixels) {
  Decoder& d = *decoder_;
  if (!d.Receive()) return false;
  if (d.frame->width != width_ || d.frame->height != height_) return false;
  d.scaler = sws_getCachedContext(d.scaler, width_, height_, AVPixelFormat(d.frame->format), width_, height_,
                                  AV_PIX_FMT_RGB565LE, SWS_POINT, nullptr, nullptr, nullptr);
  if (!d.scaler) return false;
  pixels.resize(size_t(width_) * height_);
  uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(pixels.data())};
  int strides[1] = {width_ * 2};
  sws_scale(d.scaler, d.frame->data, d.frame->linesize, 0, height_, planes, strides);
  av_frame_unref(d.frame);
  return true;
}

}  // namespace platform
