/*
 * Finds an image's size from its header bytes without decoding pixels. LoadImage tries PNG, then
 * JPEG, and stores the size only when one of them succeeds.
 */
#include "engine/render/Texture.h"

#include "engine/io/Log.h"

namespace engine {

namespace {
// Callers must have checked that four bytes exist at this offset. Widening before the shift keeps
// the top byte out of the sign bit of an int.
uint32_t BigEndian32(std::span<const uint8_t> b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | uint32_t{b[at + 3]};
}
uint32_t BigEndian16(std::span<const uint8_t> b, size_t at) { return (uint32_t{b[at]} << 8) | uint32_t{b[at + 1]}; }

bool ReadPng(std::span<const uint8_t> b, int& w, int& h) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The size ends at byte 24: 8 of signature, 4 of chunk length, 4 of type, then width and
    // height.
    if (b.size() < 24) return false;
    for (size_t i = 0; i < 8; ++i)
        if (b[i] != kSignature[i]) return false;
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return false;
    w = static_cast<int>(BigEndian32(b, 16));
    h = static_cast<int>(BigEndian32(b, 20));
    // A size with its top bit set turns negative in the cast and is refused here too.
    return w > 0 && h > 0;
}

// Walks the JPEG segments to the first start-of-frame marker, which holds the size.
bool ReadJpeg(std::span<const uint8_t> b, int& w, int& h) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
    size_t at = 2;
    while (at + 9 < b.size()) {
        if (b[at] != 0xFF) return false;
        const uint8_t marker = b[at + 1];
        const size_t length = BigEndian16(b, at + 2);
        // C4, C8 and CC lie inside the range but do not start a frame.
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            // Marker, length and a precision byte take five bytes; height comes before width.
            h = static_cast<int>(BigEndian16(b, at + 5));
            w = static_cast<int>(BigEndian16(b, at + 7));
            return w > 0 && h > 0;
        }
        if (length < 2) return false;
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // puts the next at 20.
        at += 2 + length;
    }
    return false;
}
}  // namespace

bool Texture2D::LoadImage(std::span<const uint8_t> bytes) {
    int w = 0, h = 0;
    if (ReadPng(bytes, w, h) || ReadJpeg(bytes, w, h)) {
        width = w;
        height = h;
        return true;
    }
    Log::Warning("Texture '" + GetName() + "': the image data is not a PNG or JPEG image", this);
    return false;
}

}  // namespace engine
