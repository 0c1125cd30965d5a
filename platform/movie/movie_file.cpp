/*
 * Opens a movie in two passes and then hands out its pictures one at a time. ScanMovie reads the
 * whole file once to count pictures and decode the sound; MovieFile::Open then opens the file
 * again from the start and keeps that demuxer and a video decoder in Decoder. DecodeNextFrame
 * pulls packets through Decoder::Receive until a picture comes out and converts it to 565. A
 * Deadline, restarted for each opening and each frame, interrupts FFmpeg's reads.
 */
#include "platform/movie/movie_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/file_paths.h"
#include "platform/movie/movie_calls.h"
#include "platform/movie/movie_libraries.h"
#include "platform/raw_file.h"

namespace platform {
namespace {

// Whatever rate a file has, the resampler brings its sound to this one, so a second of it takes
// 22050 samples, or 44100 bytes.
constexpr int kSoundRate = 22050;

// The time after which FFmpeg's reads of a movie give up (its interrupt
// callback), so a damaged or endless file cannot hold the program.
class Deadline {
 public:
  void Start(uint32_t ms) { at_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms); }
  bool Passed() const { return std::chrono::steady_clock::now() > at_; }
  // FFmpeg passes back the pointer stored with the callback; a nonzero answer makes its blocking
  // read give up with an error.
  static int Interrupts(void* deadline) { return static_cast<const Deadline*>(deadline)->Passed() ? 1 : 0; }

 private:
  // Before Start is called the limit lies at the end of time, so it does not pass.
  std::chrono::steady_clock::time_point at_ = std::chrono::steady_clock::time_point::max();
};

// A demuxer and its time limit. FFmpeg keeps the address of `deadline`, so an Input must stay
// where it was built, and `av` must outlive it.
struct Input {
  const MovieLibraries& av;
  AVFormatContext* format = nullptr;
  Deadline deadline;
  explicit Input(const MovieLibraries& libraries) : av(libraries) {}
  ~Input() {
    if (format) av->avformat_close_input(&format);
  }
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  bool Open(const std::string& path, uint32_t longestMs) {
    deadline.Start(longestMs);
    // The context is made before opening so that the interrupt callback already guards the first
    // reads.
    format = av->avformat_alloc_context();
    if (!format) return false;
    format->interrupt_callback = {Deadline::Interrupts, &deadline};
    // When avformat_open_input fails it frees the context and nulls `format`, so the destructor
    // then has nothing to close.
    return av->avformat_open_input(&format, path.c_str(), nullptr, nullptr) == 0 &&
           av->avformat_find_stream_info(format, nullptr) >= 0;
  }
};

// The movie's file, open while FFmpeg opens it by the descriptor's name.
struct MovieDescriptor {
  int fd;
  // A negative descriptor means failure, and MovieFile::Open reads errno straight afterwards to
  // tell the causes apart.
  explicit MovieDescriptor(const std::string& path) : fd(OpenRegularFileToRead(path)) {}
  ~MovieDescriptor() {
    if (fd >= 0) CloseFile(fd);
  }
  MovieDescriptor(const MovieDescriptor&) = delete;
  MovieDescriptor& operator=(const MovieDescriptor&) = delete;
};

// The caller owns the context returned. Null means no decoder is known for the stream or it would
// not open: avcodec_free_context also nulls the pointer.
AVCodecContext* OpenDecoder(const MovieLibraries& av, AVStream* stream) {
  const AVCodec* codec = av->avcodec_find_decoder(stream->codecpar->codec_id);
  if (!codec) return nullptr;
  AVCodecContext* context = av->avcodec_alloc_context3(codec);
  if (av->avcodec_parameters_to_context(context, stream->codecpar) < 0 ||
      av->avcodec_open2(context, codec, nullptr) < 0) {
    av->avcodec_free_context(&context);
  }
  return context;
}

// Every decoded sound frame, converted to 16-bit mono at 22050 Hz.
void AppendSound(const MovieLibraries& av, AVFrame* frame, SwrContext*& resampler, std::vector<int16_t>& sound) {
  // The first frame's layout, format and rate set up the resampler; later frames reuse it, because
  // it carries samples over from one frame to the next. ScanMovie frees it.
  if (!resampler) {
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    if (av->swr_alloc_set_opts2(&resampler, &mono, AV_SAMPLE_FMT_S16, kSoundRate, &frame->ch_layout,
                            AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr) < 0 ||
        av->swr_init(resampler) < 0) {
      return;
    }
  }
  // This is an upper bound that includes samples still held in the resampler, so the vector grows
  // by it first and is trimmed afterwards.
  const int room = av->swr_get_out_samples(resampler, frame->nb_samples);
  if (room <= 0) return;
  const size_t before = sound.size();
  sound.resize(before + size_t(room));
  uint8_t* out = reinterpret_cast<uint8_t*>(sound.data() + before);
  const int made = av->swr_convert(resampler, &out, room, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
  // Starting at 1000 samples with room for 600, a conversion that makes 512 leaves 1512; a
  // negative result, an error, leaves the 1000.
  sound.resize(before + size_t(std::max(made, 0)));
}

}  // namespace

// The destructor's body frees the codec, frame and packet first, then `input` closes the file, and
// `av` lets the libraries go last.
struct MovieFile::Decoder {
  MovieLibraries av;  // first in, last out: everything below is freed through it
  Input input{av};
  AVCodecContext* video = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int stream = -1;
  bool flushed = false;

  Decoder() {
    if (!av.Loaded()) return;
    packet = av->av_packet_alloc();
    frame = av->av_frame_alloc();
  }
  ~Decoder() {
    if (!av.Loaded()) return;
    av->av_frame_free(&frame);
    av->av_packet_free(&packet);
    av->sws_freeContext(scaler);
    av->avcodec_free_context(&video);
  }

  // Sends packets until the decoder gives a frame; false at the end.
  bool Receive() {
    // EAGAIN means the decoder wants another packet. At the end of the file a null packet makes it
    // give up the pictures it still holds, and `flushed` lets the loop end once those are out.
    for (;;) {
      int result = av->avcodec_receive_frame(video, frame);
      if (result == 0) return true;
      if (result != AVERROR(EAGAIN) || flushed) return false;
      if (av->av_read_frame(input.format, packet) < 0) {
        flushed = true;
        av->avcodec_send_packet(video, nullptr);
        continue;
      }
      if (packet->stream_index == stream) av->avcodec_send_packet(video, packet);
      // Packets of other streams are released too, since each read fills the same packet anew.
      av->av_packet_unref(packet);
    }
  }
};

namespace {

struct Scan {
  int frameCount = 0;
  // Stays at 66 ms, about 15 frames a second, when the stream states no usable rate.
  uint32_t frameMs = 66;
  std::vector<int16_t> sound;
  bool tooSlow = false;
};

// The first pass over the file: the picture frames counted, the frame time
// and the sound track decoded. False when the file holds no picture stream
// or the pass outlasts its time (then `tooSlow` is set).
bool ScanMovie(const MovieLibraries& av, const std::string& path, uint32_t longestMs, Scan& scan) {
  Input input(av);
  const bool opened = input.Open(path, longestMs);
  // An interrupted opening fails like any other, so the deadline is what tells a slow file from
  // one that is no movie.
  scan.tooSlow = input.deadline.Passed();
  if (!opened || scan.tooSlow) return false;
  const int videoIndex = av->av_find_best_stream(input.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (videoIndex < 0) return false;
  const int soundIndex = av->av_find_best_stream(input.format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  // Sound is optional: without a track or a decoder for it, the pointer stays null and the movie
  // is silent.
  AVCodecContext* sound = soundIndex >= 0 ? OpenDecoder(av, input.format->streams[soundIndex]) : nullptr;
  SwrContext* resampler = nullptr;
  AVPacket* packet = av->av_packet_alloc();
  AVFrame* frame = av->av_frame_alloc();
  int counted = 0;
  while (av->av_read_frame(input.format, packet) >= 0) {
    // Counts packets without decoding them, which keeps this pass short.
    if (packet->stream_index == videoIndex) ++counted;
    if (sound && packet->stream_index == soundIndex && av->avcodec_send_packet(sound, packet) == 0) {
      while (av->avcodec_receive_frame(sound, frame) == 0) AppendSound(av, frame, resampler, scan.sound);
    }
    av->av_packet_unref(packet);
  }
  av->av_frame_free(&frame);
  av->av_packet_free(&packet);
  av->swr_free(&resampler);
  av->avcodec_free_context(&sound);
  // A read cut off by the deadline ends the loop just as the end of the file does; without this
  // check a partial count would pass for the whole.
  scan.tooSlow = input.deadline.Passed();
  if (scan.tooSlow) return false;
  AVStream* stream = input.format->streams[videoIndex];
  scan.frameCount = stream->nb_frames > 0 ? int(stream->nb_frames) : counted;
  AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
  // A rate of 15/1 gives 66.67, cut to 66; 30000/1001 gives 33. The floor of 1 keeps rates above
  // 1000 from giving a frame time of zero.
  if (rate.num > 0 && rate.den > 0) scan.frameMs = uint32_t(std::max(1.0, 1000.0 * rate.den / rate.num));
  return true;
}

}  // namespace

MovieFile::~MovieFile() = default;

std::unique_ptr<MovieFile> MovieFile::Open(const std::string& gamePath, std::string* failure,
                                           const MovieLimits& limits) {
  auto fail = [&](const std::string& why) {
    if (failure) *failure = why;
    return nullptr;
  };
  // Only a regular file is handed to FFmpeg, by the name of the descriptor
  // checked here: a named pipe or a device at the movie's name would hold
  // its reads for good.
  const MovieDescriptor file(ResolvePath(gamePath));
  if (file.fd < 0 && errno == EINVAL) return fail(gamePath + " is not a regular file");
  if (file.fd < 0) return errno == ENOENT || errno == ENOTDIR ? nullptr : fail(gamePath + ": " + std::strerror(errno));
  if (FileSize(file.fd) > limits.LargestBytes) {
    // Shifting by 20 turns bytes into MB: the default limit of 1 << 30 reads as 1024 MB.
    return fail(gamePath + " is larger than " + std::to_string(limits.LargestBytes >> 20) + " MB");
  }
  auto decoder = std::make_unique<Decoder>();
  const MovieLibraries& av = decoder->av;
  if (!av.Loaded()) return fail(av.Error());
  // FFmpeg's notes on its own conversions stay out of the program's output.
  av->av_log_set_level(AV_LOG_ERROR);
  const std::string path = OpenDescriptorPath(file.fd);
  Scan scan;
  const bool scanned = ScanMovie(av, path, limits.LongestScanMs, scan);
  if (scan.tooSlow) {
    return fail(gamePath + " takes more than " + std::to_string(limits.LongestScanMs) + " ms to read");
  }
  if (!scanned || !decoder->input.Open(path, limits.LongestScanMs)) return nullptr;
  decoder->stream = av->av_find_best_stream(decoder->input.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (decoder->stream < 0) return nullptr;
  decoder->video = OpenDecoder(av, decoder->input.format->streams[decoder->stream]);
  if (!decoder->video || decoder->video->width <= 0 || decoder->video->height <= 0 || scan.frameCount <= 0) {
    return nullptr;
  }
  std::unique_ptr<MovieFile> movie(new MovieFile());
  movie->width_ = decoder->video->width;
  movie->height_ = decoder->video->height;
  movie->frameCount_ = scan.frameCount;
  movie->frameMs_ = scan.frameMs;
  movie->sound_ = std::move(scan.sound);
  movie->longestFrameMs_ = limits.LongestFrameMs;
  // Only the pointer moves; the Decoder keeps its address, on which its Input's reference and
  // callback depend.
  movie->decoder_ = std::move(decoder);
  return movie;
}

bool MovieFile::DecodeNextFrame(std::vector<uint16_t>& pixels) {
  Decoder& d = *decoder_;
  d.input.deadline.Start(longestFrameMs_);
  // The callback interrupts reads but not decoding itself, so the time is checked again once a
  // frame is out.
  if (!d.Receive() || d.input.deadline.Passed()) return false;
  if (d.frame->width != width_ || d.frame->height != height_) return false;
  // The scaler is reused while the pixel format stays the same and rebuilt when it changes.
  d.scaler = d.av->sws_getCachedContext(d.scaler, width_, height_, AVPixelFormat(d.frame->format), width_, height_,
                                        AV_PIX_FMT_RGB565LE, SWS_POINT, nullptr, nullptr, nullptr);
  if (!d.scaler) return false;
  pixels.resize(size_t(width_) * height_);
  uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(pixels.data())};
  // Rows are packed at two bytes a pixel: 640 pixels make 1280 bytes.
  int strides[1] = {width_ * 2};
  d.av->sws_scale(d.scaler, d.frame->data, d.frame->linesize, 0, height_, planes, strides);
  d.av->av_frame_unref(d.frame);
  return true;
}

}  // namespace platform
