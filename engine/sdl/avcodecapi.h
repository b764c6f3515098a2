#pragma once

// libavcodec, loaded when the first AAC file is opened rather than linked: the library and
// the many it brings with it take tens of milliseconds to load, which every start of the
// game would pay, most of them never playing an AAC file.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
}

#include <string>

namespace engine::sdl {

struct AvCodecApi {
    decltype(&avcodec_find_decoder) findDecoder;
    decltype(&avcodec_alloc_context3) allocContext;
    decltype(&avcodec_open2) open;
    decltype(&avcodec_free_context) freeContext;
    decltype(&avcodec_flush_buffers) flushBuffers;
    decltype(&avcodec_send_packet) sendPacket;
    decltype(&avcodec_receive_frame) receiveFrame;
    decltype(&av_parser_init) parserInit;
    decltype(&av_parser_parse2) parserParse;
    decltype(&av_parser_close) parserClose;
    decltype(&av_packet_alloc) packetAlloc;
    decltype(&av_packet_free) packetFree;
    decltype(&av_frame_alloc) frameAlloc;
    decltype(&av_frame_free) frameFree;
    decltype(&av_frame_unref) frameUnref;
    decltype(&av_log_set_level) logSetLevel;
};

// The functions, loaded on the first call and kept; null, with the reason, when the
// library or one of them is not there.
const AvCodecApi* avcodecApi(std::string& error);

}  // namespace engine::sdl
