/*
 * Finds an image's dimensions by reading only the leading bytes it needs. readImageSize picks a
 * reader by the first byte, not by the file name; the PNG reader takes fixed offsets, while the
 * JPEG reader walks from segment to segment until a frame header. Both end in accept, the one
 * place that writes the result.
 */
#include "engine/ImageHeader.h"

#include <cstdint>
#include <fstream>

namespace eng {

namespace {

constexpr uint32_t kMaxSide = 32768;  // larger than any texture a device takes

// The first byte weighs most: 0x07 0x80 gives 1920. At most 4 bytes fit the result.
uint32_t bigEndian(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

bool accept(uint32_t width, uint32_t height, Size& out) {
    // Checked before out is written, so a refused size leaves it untouched.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return false;
    out = Size(static_cast<float>(width), static_cast<float>(height));
    return true;
}

bool readPng(std::ifstream& in, Size& out) {
    // Signature (8), chunk length (4), "IHDR" (4), width (4), height (4).
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i) {
        if (h[i] != kSignature[i]) return false;
    }
    if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return false;
    return accept(bigEndian(h + 16, 4), bigEndian(h + 20, 4), out);
}

bool isStartOfFrame(unsigned char marker) {
    // C0..CF are frames except C4 (Huffman tables), C8 (reserved) and CC (arithmetic coding).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool readJpeg(std::ifstream& in, Size& out) {
    unsigned char soi[2];
    if (!in.read(reinterpret_cast<char*>(soi), 2) || soi[0] != 0xFF || soi[1] != 0xD8) return false;
    for (;;) {
        int byte = in.get();
        if (byte != 0xFF) return false;
        while (byte == 0xFF) byte = in.get();  // fill bytes
        if (byte == EOF) return false;
        const auto marker = static_cast<unsigned char>(byte);
        if (marker == 0xD9 || marker == 0xDA) return false;  // end of image or scan data before a frame
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        unsigned char len[2];
        if (!in.read(reinterpret_cast<char*>(len), 2)) return false;
        const uint32_t length = bigEndian(len, 2);
        // The length counts its own two bytes; a smaller value would wrap around in the unsigned
        // length - 2 below.
        if (length < 2) return false;
        if (isStartOfFrame(marker)) {
            // Precision (1), height (2), width (2).
            unsigned char f[5];
            // 7 is the two length bytes plus the five read here.
            if (length < 7 || !in.read(reinterpret_cast<char*>(f), 5)) return false;
            // Height is stored before width, hence the swapped offsets.
            return accept(bigEndian(f + 3, 2), bigEndian(f + 1, 2), out);
        }
        // A length of 16 skips 14 bytes. A seek beyond the end may succeed; the next get() then
        // returns EOF and the loop gives up.
        if (!in.seekg(length - 2, std::ios::cur)) return false;
    }
}

}  // namespace

bool readImageSize(const std::string& path, Size& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // peek leaves the byte in the stream, so the readers still see the whole signature.
    const int first = in.peek();
    if (first == 0x89) return readPng(in, out);
    if (first == 0xFF) return readJpeg(in, out);
    return false;
}

}  // namespace eng
