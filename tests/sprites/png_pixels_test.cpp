// PNG pixels as stored: every colour type and bit depth, plain and
// interlaced, with transparency chunks and a gamma chunk that must not
// change a value. The files are encoded here by hand (zlib and CRCs, no
// PNG library), and the expected RGBA is worked out from the samples.

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/texture/png_decoder.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Appends the value most significant byte first, the order PNG uses for lengths, CRCs and header
// fields. 100000 becomes 00 01 86 a0. The shift is signed so that the loop can end at -8.
void be32(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Taking the type as an array of five chars makes the compiler insist on a four-letter literal,
// and `type + 4` leaves its terminator out. The length counts the data alone, while the CRC covers
// the type and the data but not the length.
void chunk(Bytes& file, const char (&type)[5], const Bytes& data) {
    be32(file, static_cast<uint32_t>(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    file.insert(file.end(), body.begin(), body.end());
    be32(file, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// Lets the failure messages below show a pixel as four plain numbers.
std::ostream& operator<<(std::ostream& out, const Rgba& p) {
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

// One picture: raw samples per pixel (one per channel, in the file's depth)
// and what a texture should receive.
struct Picture {
    int colorType = 0;
    int depth = 8;
    bool interlaced = false;
    int width = 0, height = 0;
    std::vector<std::vector<uint32_t>> samples;  // per pixel, row by row
    Bytes palette;                               // RGB triples
    Bytes paletteAlpha;                          // tRNS of a palette: may be shorter than it
    // Raw samples at the file's own depth, not scaled to 8 bits, so they can be compared directly
    // with an entry of `samples`.
    std::vector<uint32_t> transparent;           // tRNS of grey (1 value) or RGB (3 values)
    std::vector<Rgba> expected;
};

// Colour type 3 has one channel because its sample is a palette index. The default branch serves
// type 6, RGB with alpha.
int channelsOf(int colorType) {
    switch (colorType) {
        case 0: return 1;
        case 2: return 3;
        case 3: return 1;
        case 4: return 2;
        default: return 4;
    }
}

// A sample of `depth` bits as 8 bits: low depths scaled up exactly, 16 bits cut to the high byte.
int to8(uint32_t v, int depth) {
    if (depth == 16) return static_cast<int>(v >> 8);
    // For 1, 2, 4 and 8 bits the divisor 1, 3, 15 or 255 divides 255, so nothing is rounded. A
    // 2-bit sample of 2 gives 2 * 255 / 3 = 170.
    return static_cast<int>(v * 255 / ((1u << depth) - 1));
}

// Scanlines (filter byte 0) for the pixels at (x0 + i dx, y0 + j dy).
void scanlines(const Picture& p, int x0, int y0, int dx, int dy, Bytes& raw) {
    const int channels = channelsOf(p.colorType);
    for (int y = y0; y < p.height; y += dy) {
        // A pass with no columns must add nothing, not even filter bytes. In a picture 4 wide, for
        // example, the pass that starts at column 4 is left out entirely.
        if (x0 >= p.width) return;
        raw.push_back(0);
        // The bit buffer starts empty on each row, since a PNG scanline begins on a byte boundary.
        uint32_t bits = 0;
        int held = 0;
        for (int x = x0; x < p.width; x += dx) {
            for (int c = 0; c < channels; ++c) {
                const uint32_t v = p.samples[static_cast<size_t>(y * p.width + x)][static_cast<size_t>(c)];
                if (p.depth == 16) {
                    raw.push_back(static_cast<uint8_t>(v >> 8));
                    raw.push_back(static_cast<uint8_t>(v));
                } else if (p.depth == 8) {
                    raw.push_back(static_cast<uint8_t>(v));
                } else {
                    // The leftmost sample ends up in the highest bits. At 2 bits the samples 1, 2,
                    // 3, 0 pack to 01 10 11 00, which is 0x6c.
                    bits = (bits << p.depth) | v;
                    held += p.depth;
                    // The depths that get here are 1, 2 and 4, which divide 8, so `held` reaches
                    // exactly 8 and no sample straddles two bytes.
                    if (held == 8) raw.push_back(static_cast<uint8_t>(bits)), bits = 0, held = 0;
                }
            }
        }
        // Pads the last byte of the row with zeros on the right. A row of 11 one-bit samples fills
        // one byte and leaves 3 bits, which move up by 5.
        if (held > 0) raw.push_back(static_cast<uint8_t>(bits << (8 - held)));
    }
}

// Writes the chunks in the order PNG demands: IHDR first, gAMA before the palette, tRNS after the
// palette and before IDAT, IEND last. Moving one can make a decoder ignore it or refuse the file.
Bytes encode(const Picture& p) {
    Bytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes ihdr;
    be32(ihdr, static_cast<uint32_t>(p.width));
    be32(ihdr, static_cast<uint32_t>(p.height));
    ihdr.push_back(static_cast<uint8_t>(p.depth));
    ihdr.push_back(static_cast<uint8_t>(p.colorType));
    // Compression method 0 and filter method 0 are the ones PNG defines. The last byte chooses
    // between plain rows and Adam7 interlacing.
    ihdr.insert(ihdr.end(), {0, 0, static_cast<uint8_t>(p.interlaced ? 1 : 0)});
    chunk(file, "IHDR", ihdr);
    Bytes gamma;
    be32(gamma, 100000);  // a gamma of 1.0: linear light, which a converting decoder would brighten
    chunk(file, "gAMA", gamma);
    if (!p.palette.empty()) chunk(file, "PLTE", p.palette);
    if (!p.paletteAlpha.empty()) chunk(file, "tRNS", p.paletteAlpha);
    // A file may hold one tRNS chunk. `picture` fills either `paletteAlpha` (colour type 3) or
    // `transparent` (types 0 and 2), so the two branches don't both run.
    if (!p.transparent.empty()) {
        Bytes trns;
        // Each value takes two bytes whatever the depth of the picture, so an 8-bit 0x80 is stored
        // as 00 80.
        for (uint32_t v : p.transparent) trns.push_back(static_cast<uint8_t>(v >> 8)), trns.push_back(static_cast<uint8_t>(v));
        chunk(file, "tRNS", trns);
    }
    Bytes raw;
    if (!p.interlaced) {
        scanlines(p, 0, 0, 1, 1, raw);
    } else {
        // The Adam7 passes as first column, first row, column step and row step. Each pixel
        // belongs to exactly one pass: an 11 x 7 picture splits into 2 + 1 + 3 + 6 + 12 + 20 + 33
        // = 77 pixels. All passes share one zlib stream.
        static constexpr int kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                              {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        for (const auto& pass : kPasses) scanlines(p, pass[0], pass[1], pass[2], pass[3], raw);
    }
    // Room for the worst case. `compress` replaces the size with the bytes really used, and the
    // resize below keeps the unused tail out of IDAT.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(packedSize);
    // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
    EXPECT_EQ(compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size())), Z_OK);
    packed.resize(packedSize);
    chunk(file, "IDAT", packed);
    chunk(file, "IEND", {});
    return file;
}

// Samples spread over the whole range of the depth, different per channel.
uint32_t sampleAt(int i, int c, int depth) {
    const uint32_t top = depth == 16 ? 0xffffu : (1u << depth) - 1;
    // The arithmetic is unsigned, so it wraps in a defined way and gives the same samples on every
    // run.
    const uint32_t mixed = static_cast<uint32_t>(i) * 2654435761u + static_cast<uint32_t>(c) * 40503u;
    // `top + 1` is a power of two, so the remainder keeps the low `depth` bits. Pixel 0, channel 1
    // at 8 bits: 40503 >> 7 is 316, and 316 % 256 is 60.
    return (mixed >> 7) % (top + 1);
}

// Builds the samples and the expected RGBA together. With 11 columns, rows at 1, 2 and 4 bits end
// partway through a byte, which exercises the padding in `scanlines`.
Picture picture(int colorType, int depth, bool interlaced, bool withTransparency) {
    Picture p;
    p.colorType = colorType;
    p.depth = depth;
    p.interlaced = interlaced;
    p.width = 11;
    p.height = 7;
    const int channels = channelsOf(colorType);
    const int count = p.width * p.height;
    if (colorType == 3) {
        // One entry for each index the depth can express, so no sample points past the palette.
        const int entries = 1 << depth;
        for (int e = 0; e < entries; ++e)
            p.palette.insert(p.palette.end(), {static_cast<uint8_t>(e * 37), static_cast<uint8_t>(255 - e * 11),
                                               static_cast<uint8_t>(e * 91 + 5)});
        // Only the first half of the entries get an alpha: 1 of 2 at 1 bit, 128 of 256 at 8 bits.
        // The others must come out opaque, which the expected values below rely on.
        if (withTransparency)
            for (int e = 0; e < (entries + 1) / 2; ++e) p.paletteAlpha.push_back(static_cast<uint8_t>(e * 60 + 3));
    }
    for (int i = 0; i < count; ++i) {
        std::vector<uint32_t> px;
        for (int c = 0; c < channels; ++c) px.push_back(sampleAt(i, c, depth));
        p.samples.push_back(px);
    }
    if (withTransparency && (colorType == 0 || colorType == 2)) {
        p.transparent = p.samples[5];  // this pixel's colour, and any equal to it, turns clear
        // Must happen before the expected values are worked out, since they read the samples.
        // Pixels 5 and 20 are then both clear, at (5, 0) and (9, 1).
        p.samples[20] = p.samples[5];
    }
    for (int i = 0; i < count; ++i) {
        const std::vector<uint32_t>& s = p.samples[static_cast<size_t>(i)];
        Rgba e{};
        switch (colorType) {
            case 0:
            case 4: {
                const int grey = to8(s[0], depth);
                e = {grey, grey, grey, colorType == 4 ? to8(s[1], depth) : 255};
                break;
            }
            case 2:
            case 6:
                e = {to8(s[0], depth), to8(s[1], depth), to8(s[2], depth), colorType == 6 ? to8(s[3], depth) : 255};
                break;
            case 3: {
                // A palette index is used as it is. Scaling it like a grey level would pick the
                // wrong entry.
                const size_t k = s[0];
                e = {p.palette[k * 3], p.palette[k * 3 + 1], p.palette[k * 3 + 2],
                     k < p.paletteAlpha.size() ? p.paletteAlpha[k] : 255};
                break;
            }
        }
        // The comparison uses the raw samples, not the 8-bit result. At 16 bits 0x1234 and 0x1235
        // both show as 0x12, yet only an exact match with the key turns clear.
        if (!p.transparent.empty() && s == p.transparent) e.a = 0;
        p.expected.push_back(e);
    }
    return p;
}

Rgba decodedAt(const eng::DecodedPng& png, int i) {
    const auto at = static_cast<size_t>(i) * 4;
    return {png.rgba[at], png.rgba[at + 1], png.rgba[at + 2], png.rgba[at + 3]};
}

TEST(PngPixels, EveryColourTypeAndDepthDecodesToItsStoredValuesPlainOrInterlaced) {
    struct Kind {
        int colorType;
        std::vector<int> depths;
        bool canBeKeyed;  // a tRNS chunk applies
    };
    // The depths PNG allows for each colour type. Types 4 and 6 carry their own alpha channel, so
    // a tRNS chunk is not allowed there.
    const Kind kinds[] = {
        {0, {1, 2, 4, 8, 16}, true}, {2, {8, 16}, true}, {3, {1, 2, 4, 8}, true},
        {4, {8, 16}, false},         {6, {8, 16}, false},
    };
    for (const Kind& kind : kinds) {
        for (int depth : kind.depths) {
            for (bool interlaced : {false, true}) {
                for (bool keyed : {false, true}) {
                    if (keyed && !kind.canBeKeyed) continue;
                    SCOPED_TRACE("colour type " + std::to_string(kind.colorType) + ", " + std::to_string(depth) +
                                 " bits" + (interlaced ? ", interlaced" : "") + (keyed ? ", tRNS" : ""));
                    const Picture p = picture(kind.colorType, depth, interlaced, keyed);
                    const Bytes file = encode(p);
                    const eng::DecodedPng png = eng::decodePng(file.data(), file.size(), eng::kPackagePngLimits);
                    ASSERT_TRUE(png.ok()) << png.error;
                    ASSERT_EQ(png.width, p.width);
                    ASSERT_EQ(png.height, p.height);
                    // Checked with ASSERT because `decodedAt` indexes the buffer without a check
                    // of its own.
                    ASSERT_EQ(png.rgba.size(), static_cast<size_t>(p.width * p.height * 4));
                    int wrong = 0;
                    // Stops after three wrong pixels, so that one broken format doesn't print all
                    // 77.
                    for (int i = 0; i < p.width * p.height && wrong < 3; ++i) {
                        if (decodedAt(png, i) == p.expected[static_cast<size_t>(i)]) continue;
                        ++wrong;
                        ADD_FAILURE() << "pixel " << i % p.width << ", " << i / p.width << ": "
                                      << decodedAt(png, i) << " instead of " << p.expected[static_cast<size_t>(i)];
                    }
                }
            }
        }
    }
}

TEST(PngPixels, MidGreyStaysMidGreyWhateverTheDepthOrGamma) {
    struct Case {
        const char* what;
        int depth;
        uint32_t sample;
    };
    const Case cases[] = {{"16-bit 0x8000", 16, 0x8000}, {"8-bit 0x80", 8, 0x80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picture p;
        p.depth = c.depth;
        p.width = p.height = 1;
        // One grey pixel, as `colorType` keeps its default of 0. Both depths must give 128;
        // converting from linear light to sRGB would give about 188.
        p.samples = {{c.sample}};
        const Bytes file = encode(p);  // with a gamma of 1.0
        const eng::DecodedPng png = eng::decodePng(file.data(), file.size(), eng::kPackagePngLimits);
        ASSERT_TRUE(png.ok()) << png.error;
        EXPECT_EQ(decodedAt(png, 0), (Rgba{128, 128, 128, 255}));
    }
}

TEST(PngPixels, SidesOverTheCapAreRefusedBeforeThePixels) {
    Picture p = picture(6, 8, false, false);
    const Bytes file = encode(p);
    // The second value caps each side at 10. The height of 7 fits and the width of 11 doesn't, so
    // the width alone causes the refusal.
    const eng::PngLimits narrow{1024 * 1024, 10};
    const eng::DecodedPng png = eng::decodePng(file.data(), file.size(), narrow);
    EXPECT_FALSE(png.ok());
    EXPECT_NE(png.error.find("11 x 7 pixels is outside 1 to 10"), std::string::npos) << png.error;
    EXPECT_TRUE(png.rgba.empty());
}

TEST(PngPixels, AChunkClaimingMoreThanTheFileIsRefusedBeforeLibpngReservesIt) {
    const Bytes good = encode(picture(3, 2, false, false));
    // After the signature and IHDR: a palette-suggestion chunk whose length says a gigabyte.
    const size_t afterHeader = 8 + 12 + 13;
    // Keeps 33 bytes: the signature (8), the length, type and CRC around IHDR (12) and its data
    // (13).
    Bytes file(good.begin(), good.begin() + afterHeader);
    // The length 0x4000000c is 1073741836, the number in the expected message, but a single data
    // byte follows the type.
    const Bytes claim{0x40, 0x00, 0x00, 0x0c, 's', 'P', 'L', 'T', 'E'};
    file.insert(file.end(), claim.begin(), claim.end());
    const eng::DecodedPng png = eng::decodePng(file.data(), file.size(), eng::kDownloadedPngLimits);
    EXPECT_FALSE(png.ok());
    EXPECT_NE(png.error.find("a chunk of 1073741836 bytes is longer than the file"), std::string::npos) << png.error;
    EXPECT_TRUE(png.rgba.empty());
    // Without it the file decodes.
    EXPECT_TRUE(eng::decodePng(good.data(), good.size(), eng::kDownloadedPngLimits).ok());
}

}  // namespace
