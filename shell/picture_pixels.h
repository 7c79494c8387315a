#pragma once
// The pixels of the fixed pictures, written at build time from the PNG files in shell/resources
// (resources/picture_pixels.cpp) in the format a QPixmap holds them in, premultiplied ARGB32, so
// that showing a picture decodes nothing. Every picture has a rendering at 1x, 2x and 3x its size.

#include <cstdint>

namespace quorvel::shell::pixels {

struct Frame {
    int width;
    int height;
    const std::uint32_t* pixels;  // width * height, rows top to bottom, no padding
};

struct Picture {
    const char* name;  // the PNG file's name without ".png", e.g. "box"
    Frame frames[3];   // 1x, 2x, 3x
};

extern const Picture kPictures[];
extern const int kPictureCount;

}  // namespace quorvel::shell::pixels
