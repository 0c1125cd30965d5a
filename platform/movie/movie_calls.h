/*
 * Names each FFmpeg function once and expands the list into a struct of typed pointers, so calls
 * go through a table filled at run time. The list takes a macro as its argument: here that macro
 * declares a pointer, and in movie_libraries.cpp another one looks the same name up with dlsym.
 * The reader and writer reach the filled table through a MovieLibraries hold, as in
 * `av->av_frame_alloc()`. Types come from FFmpeg's own headers, so the libraries loaded must have
 * the major versions of the headers built against.
 */
#pragma once
// The FFmpeg functions the movie reader and writer call, as a table that
// movie_libraries.cpp fills from the libraries it loads.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace platform {

// Every FFmpeg function the movie reader and writer call, each with the
// library it comes from.
#define KELVO_MOVIE_CALLS(CALL)                                                                        \
  CALL(avutil, av_log_set_level)                                                                       \
  CALL(avutil, av_frame_alloc)                                                                         \
  CALL(avutil, av_frame_free)                                                                          \
  CALL(avutil, av_frame_unref)                                                                         \
  CALL(avutil, av_frame_get_buffer)                                                                    \
  CALL(avutil, av_buffer_create)                                                                       \
  CALL(avcodec, av_packet_alloc)                                                                       \
  CALL(avcodec, av_packet_free)                                                                        \
  CALL(avcodec, av_packet_unref)                                                                       \
  CALL(avcodec, av_packet_rescale_ts)                                                                  \
  CALL(avcodec, avcodec_find_decoder)                                                                  \
  CALL(avcodec, avcodec_find_encoder)                                                                  \
  CALL(avcodec, avcodec_alloc_context3)                                                                \
  CALL(avcodec, avcodec_free_context)                                                                  \
  CALL(avcodec, avcodec_parameters_to_context)                                                         \
  CALL(avcodec, avcodec_parameters_from_context)                                                       \
  CALL(avcodec, avcodec_open2)                                                                         \
  CALL(avcodec, avcodec_send_packet)                                                                   \
  CALL(avcodec, avcodec_receive_frame)                                                                 \
  CALL(avcodec, avcodec_send_frame)                                                                    \
  CALL(avcodec, avcodec_receive_packet)                                                                \
  CALL(avformat, avformat_alloc_context)                                                               \
  CALL(avformat, avformat_open_input)                                                                  \
  CALL(avformat, avformat_find_stream_info)                                                            \
  CALL(avformat, avformat_close_input)                                                                 \
  CALL(avformat, av_find_best_stream)                                                                  \
  CALL(avformat, av_read_frame)                                                                        \
  CALL(avformat, avformat_alloc_output_context2)                                                       \
  CALL(avformat, avformat_free_context)                                                                \
  CALL(avformat, avformat_new_stream)                                                                  \
  CALL(avformat, avformat_write_header)                                                                \
  CALL(avformat, av_interleaved_write_frame)                                                           \
  CALL(avformat, av_write_trailer)                                                                     \
  CALL(avformat, avio_open)                                                                            \
  CALL(avformat, avio_closep)                                                                          \
  CALL(swresample, swr_alloc_set_opts2)                                                                \
  CALL(swresample, swr_init)                                                                           \
  CALL(swresample, swr_free)                                                                           \
  CALL(swresample, swr_get_out_samples)                                                                \
  CALL(swresample, swr_convert)                                                                        \
  CALL(swscale, sws_getCachedContext)                                                                  \
  CALL(swscale, sws_scale)                                                                             \
  CALL(swscale, sws_freeContext)

// The one instance in use sits beside the library handles and is shared by every hold. Its
// pointers are valid only while a hold keeps the libraries loaded; unloading assigns a fresh
// MovieCalls, which sets them back to null rather than leaving addresses in unmapped code.
struct MovieCalls {
// The type is taken from the header's declaration inside decltype, which is never evaluated, so it
// needs no symbol at link time. The leading `::` picks FFmpeg's function over the member of the
// same name. CALL(avcodec, av_packet_alloc), for example, becomes `decltype(&::av_packet_alloc)
// av_packet_alloc = nullptr;`. The library argument goes unused here but must stay, since the
// look-up uses it to choose the handle.
#define KELVO_MOVIE_CALL_POINTER(library, name) decltype(&::name) name = nullptr;
  // A new FFmpeg call needs just a line in the list, with its library; the pointer and its look-up
  // both follow from it. Loading fails as a whole when one name is not found, so code holding
  // loaded libraries need not test single pointers for null.
  KELVO_MOVIE_CALLS(KELVO_MOVIE_CALL_POINTER)
#undef KELVO_MOVIE_CALL_POINTER
};

}  // namespace platform
