/*
 * Makes PNG and JPEG byte strings for tests, some well formed and some damaged, all in memory.
 * Pictures come from one of two sources: pattern(), encoded by SDL_image or the JPEG library, or
 * known(), whose 16-bit samples are reduced to the form asked for and encoded by libpng or the
 * JPEG library. The other functions edit finished bytes, finding their place in a PNG through
 * lengthAt() and in a JPEG by its marker bytes. Chunks they add go through chunk(), so length and
 * checksum are right even where the contents are damaged.
 */
#include "tests/support/Pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

namespace nimbero::test {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr std::size_t kSignature = 8;

// The CRC-32 that PNG puts at the end of a chunk, worked out bit by bit, lowest bit first, without
// a table.
std::uint32_t checksum(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        // 0U minus the low bit is all ones or zero, so the polynomial is applied just when the bit
        // shifted out is 1.
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1U ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
    return ~crc;
}

std::string bigEndian(std::uint32_t value) {
    // Each cast keeps the lowest byte of its shifted value: 2835, which is 0xB13, becomes 00 00 0B
    // 13.
    return {static_cast<char>(value >> 24U), static_cast<char>(value >> 16U), static_cast<char>(value >> 8U),
            static_cast<char>(value)};
}

std::string chunk(std::string_view type, std::string_view data) {
    const std::string body = std::string(type) + std::string(data);
    // The length counts the data alone, while the checksum covers type and data. An empty chunk
    // therefore still takes 12 bytes.
    return bigEndian(static_cast<std::uint32_t>(data.size())) + body + bigEndian(checksum(body));
}

std::uint32_t lengthAt(std::string_view png, std::size_t at) {
    std::uint32_t length = 0;
    // The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the
    // bytes already gathered.
    for (const char byte : png.substr(at, 4)) length = length << 8U | static_cast<unsigned char>(byte);
    return length;
}

/// The text as a zlib stream of one block stored as it is.
std::string zlibStored(std::string_view text) {
    // These two sums form the Adler-32 checksum that ends a zlib stream. The first starts at 1, so
    // the text "a" gives 98 for both and the checksum 0x00620062.
    std::uint32_t sum = 1;
    std::uint32_t sums = 0;
    for (const char byte : text) {
        sum = (sum + static_cast<unsigned char>(byte)) % 65521;
        sums = (sums + sum) % 65521;
    }
    // A stored block has a 16-bit length, so the text may have at most 65535 bytes.
    const auto size = static_cast<std::uint16_t>(text.size());
    const auto lowFirst = [](std::uint16_t value) {
        return std::string{static_cast<char>(value & 0xFFU), static_cast<char>(value >> 8U)};
    };
    // After the two-byte zlib header, 0x01 marks a final, stored block. The length and its
    // complement go low byte first, but the checksum goes high byte first.
    return "\x78\x01\x01" + lowFirst(size) + lowFirst(static_cast<std::uint16_t>(~size)) + std::string(text) +
           bigEndian(sums << 16U | sum);
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A picture with a soft pattern and some see-through pixels.
Surface pattern() {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Rows are found by the pitch, which SDL may make larger than the width times four.
            std::uint8_t* pixel = pixels + y * surface->pitch + x * 4;
            pixel[0] = static_cast<std::uint8_t>(x * 4);
            pixel[1] = static_cast<std::uint8_t>(y * 5);
            // This product passes 255 and wraps in the cast: x = 32, y = 0 gives 256, stored as 0.
            // The two channels above stay in range, at most 252 and 235.
            pixel[2] = static_cast<std::uint8_t>((x ^ y) * 8);
            pixel[3] = x < 8 ? 128 : 255;
        }
    }
    return surface;
}

/// The pattern, saved by the library.
std::string saved(bool asJpeg) {
    const Surface surface = pattern();
    // The stream writes into this fixed buffer and cannot grow it, so the encoded picture has to
    // fit in 65536 bytes.
    std::string bytes(1 << 16, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 0 after the stream tells SDL_image to leave it open, since its position is still needed
    // to learn the size.
    const int failed = asJpeg ? IMG_SaveJPG_RW(surface.get(), stream, 0, 90) : IMG_SavePNG_RW(surface.get(), stream, 0);
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    // Thrown after the stream is closed, so a failed save does not leak it.
    if (failed != 0) throw std::runtime_error(SDL_GetError());
    return bytes;
}

/// How the JPEG library is to write a picture: its given colours, and the colours it stores them in unless it chooses.
struct JpegLayout {
    int width = 0;
    int height = 0;
    int components = 0;
    J_COLOR_SPACE given = JCS_UNKNOWN;
    J_COLOR_SPACE stored = JCS_UNKNOWN;
    int quality = 0;
    bool progressive = false;
};

// Compresses the rows that the callback hands out, top row first. A returned pointer must stay
// valid until its row has been written, and must lead to width times components samples.
std::string jpegOf(const JpegLayout& layout, const std::function<const std::uint8_t*(int)>& row) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct writer{};
    // The standard handler ends the process on a fatal error, so a layout the library rejects does
    // not come back as an exception.
    writer.err = jpeg_std_error(&errors);
    jpeg_create_compress(&writer);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&writer, &out, &size);
    writer.image_width = layout.width;
    writer.image_height = layout.height;
    writer.input_components = layout.components;
    writer.in_color_space = layout.given;
    // The defaults depend on the given colour space, so that is set first. They also choose the
    // stored colours, so a layout's own choice must come after them or it would be overwritten.
    jpeg_set_defaults(&writer);
    if (layout.stored != JCS_UNKNOWN) jpeg_set_colorspace(&writer, layout.stored);
    jpeg_set_quality(&writer, layout.quality, TRUE);
    // The scan script is built from the number of components and the stored colours, so both must
    // be settled by now.
    if (layout.progressive) jpeg_simple_progression(&writer);
    jpeg_start_compress(&writer, TRUE);
    while (writer.next_scanline < writer.image_height) {
        auto* samples = const_cast<JSAMPLE*>(row(static_cast<int>(writer.next_scanline)));
        jpeg_write_scanlines(&writer, &samples, 1);
    }
    jpeg_finish_compress(&writer);
    jpeg_destroy_compress(&writer);
    // The library allocates the buffer and may replace it as it grows. The pointer and size are
    // final once compression is finished, and the buffer is then ours to free.
    std::string bytes(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return bytes;
}

}  // namespace

std::string toolMadePng() {
    const std::string plain = saved(false);
    std::string header;
    std::string imageData;
    // A step is the data's length plus 12: four bytes each for length, type and checksum.
    for (std::size_t at = kSignature; at < plain.size(); at += 12 + lengthAt(plain, at)) {
        const std::string type = plain.substr(at + 4, 4);
        const std::string data = plain.substr(at + 8, lengthAt(plain, at));
        if (type == "IHDR") header = data;
        // The image data is one compressed stream running across its chunks, so the pieces can be
        // joined here and cut elsewhere below without regard to rows.
        if (type == "IDAT") imageData += data;
    }
    // The explicit length keeps the final zero byte, at which a plain literal would end. The other
    // strings with zeros inside are built the same way.
    const std::string time = chunk("tIME", std::string("\x07\xEA\x0C\x1E\x0B\x1E\x00", 7));
    std::string png = plain.substr(0, kSignature) + chunk("IHDR", header) + chunk("gAMA", bigEndian(45455)) +
                      chunk("cHRM", bigEndian(31270) + bigEndian(32900) + bigEndian(64000) + bigEndian(33000) +
                                        bigEndian(30000) + bigEndian(60000) + bigEndian(15000) + bigEndian(6000)) +
                      chunk("pHYs", bigEndian(2835) + bigEndian(2835) + "\x01") +
                      chunk("bKGD", std::string("\0\xFF\0\xFF\0\xFF", 6)) + time +
                      chunk("tEXt", std::string("Software\0Paint", 14));
    // The division rounds down and the last chunk takes the rest: 1000 bytes become 333, 333 and
    // 334.
    const std::size_t third = imageData.size() / 3;
    png += chunk("IDAT", imageData.substr(0, third)) + chunk("IDAT", imageData.substr(third, third)) +
           chunk("IDAT", imageData.substr(2 * third));
    return png + chunk("tEXt", std::string("Comment\0A small test card", 25)) + time + chunk("IEND", "");
}

std::string smallJpeg() {
    return saved(true);
}

std::string progressiveJpeg() {
    const Surface surface = pattern();
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    // The library ignores the fourth byte of each pixel here, so the half see-through columns come
    // out opaque in their own colours.
    return jpegOf({kWidth, kHeight, 4, JCS_EXT_RGBA, JCS_UNKNOWN, 90, true},
                  [&](int row) { return pixels + static_cast<std::ptrdiff_t>(row) * surface->pitch; });
}

std::string withEmptyImageData(std::string_view png) {
    std::string spread(png.substr(0, kSignature));
    // At least eight bytes must remain for a length and a type to be read.
    for (std::size_t at = kSignature, next = 0; at + 8 <= png.size(); at = next) {
        next = at + 12 + lengthAt(png, at);
        spread += png.substr(at, next - at);
        // At the last chunk `next` is already the end, and substr throws for a start beyond it, so
        // the start is held to the size. Three image-data chunks in a row get two empty ones
        // between them.
        if (png.substr(at + 4, 4) == "IDAT" && png.substr(std::min(next + 4, png.size()), 4) == "IDAT") {
            spread += chunk("IDAT", "");
        }
    }
    return spread;
}

std::string cutInsideChunk(std::string_view png, std::string_view type, std::size_t into, int earlier) {
    for (std::size_t at = kSignature; at + 8 <= png.size(); at += 12 + lengthAt(png, at)) {
        // The count falls just when the type matches, because && stops before it otherwise. With
        // `earlier` 1, the first match sees 1 and is passed over, and the second sees 0 and is
        // cut. An `into` of 8 keeps the length and type but no data.
        if (png.substr(at + 4, 4) == type && earlier-- == 0) return std::string(png.substr(0, at + into));
    }
    throw std::invalid_argument("no such chunk");
}

std::size_t imageDataEnd(std::string_view png) {
    // The search finds the type's letters, and the chunk begins four bytes before them with its
    // length. The PNG must have an image-data chunk, and the same letters must not turn up after
    // the last one.
    const std::size_t last = png.rfind("IDAT") - 4;
    return last + 12 + lengthAt(png, last);
}

std::string withScanRepeated(std::string_view jpeg, int scans) {
    // A scan runs from its start marker to the next marker, which in its coded data is 0xFF with neither zero nor a
    // restart after it. No byte pair of the tables this library writes reads as a scan's start.
    const std::string_view start = "\xFF\xDA";
    const auto endOf = [&](std::size_t at) {
        // Starts behind the scan's own marker, which would otherwise end the search at once. If no
        // marker follows, at() throws.
        for (at += 2;; ++at) {
            const auto next = static_cast<unsigned char>(jpeg.at(at + 1));
            if (jpeg[at] == '\xFF' && next != 0 && (next < 0xD0 || next > 0xD7)) return at;
        }
    };
    // The whole JPEG is longer than any scan within it, so the first scan found replaces it.
    std::string_view shortest = jpeg;
    int written = 0;
    for (std::size_t at = jpeg.find(start); at != std::string_view::npos; at = jpeg.find(start, at + 1), ++written) {
        const std::string_view scan = jpeg.substr(at, endOf(at) - at);
        if (scan.size() < shortest.size()) shortest = scan;
    }
    // The scan is a view into the JPEG's own bytes, so subtracting pointers gives its end as an
    // offset. The copies go right there, before any later tables can replace those the scan was
    // coded with.
    const auto after = static_cast<std::size_t>(shortest.data() + shortest.size() - jpeg.data());
    std::string repeated(jpeg.substr(0, after));
    // `written` begins as the number of scans found: a JPEG of 10 with 100 asked for gets 90
    // copies, and one that already has enough gets none.
    for (; written < scans; ++written) repeated += shortest;
    return repeated + std::string(jpeg.substr(after));
}

std::string withStrayByte(std::string_view jpeg) {
    const std::size_t firstScan = jpeg.find("\xFF\xDA");
    // The zero is added as a character, since a literal holding just a zero would count as empty
    // text.
    return std::string(jpeg.substr(0, firstScan)) + '\0' + std::string(jpeg.substr(firstScan));
}

std::string withCompressedExtras(std::string_view png) {
    // The header's data is 13 bytes long, so this is 8 + 12 + 13 = 33.
    const std::size_t afterHeader = kSignature + 12 + lengthAt(png, kSignature);
    const std::string text = "A small test card, drawn for the tests. " + std::string(200, '*');
    // Between the keyword and the language stand the compression flag, 1, and the method, 0. The
    // keyword's translation follows the language.
    const std::string international = std::string("Title\0\x01\0en\0Title\0", 17) + zlibStored(text);
    // In the damaged pair, the stream's first two bytes make 0x7802. A zlib header must be a
    // multiple of 31, as 0x7801 is, so these fail when unpacked although their chunk checksums are
    // right.
    return std::string(png.substr(0, afterHeader)) + chunk("zTXt", std::string("Comment\0\0", 9) + zlibStored(text)) +
           chunk("iTXt", international) + chunk("zTXt", std::string("Author\0\0\x78\x02garbled", 17)) +
           chunk("iCCP", std::string("Profile\0\0\x78\x02", 11) + std::string(120, 'g')) +
           std::string(png.substr(afterHeader));
}

// A palette picture counts as one, since its sample is an index.
int PngSamples::colours() const {
    return colourType == PngColours::Colour || colourType == PngColours::ColourAndAlpha ? 3 : 1;
}

int PngSamples::channels() const {
    return colours() + (colourType == PngColours::GreyAndAlpha || colourType == PngColours::ColourAndAlpha ? 1 : 0);
}

std::string writtenPng(const PngSamples& png) {
    const int channels = png.channels();
    // Each row packed as the format packs it: samples of under 8 bits from the high bits of a byte on, of 16 in two.
    const std::size_t rowBits = static_cast<std::size_t>(png.width) * channels * png.depth;
    // The rows start as zeros because packed samples are OR-ed into them. The size is fixed here
    // so that the row pointers taken below stay valid.
    std::vector<std::uint8_t> rows((rowBits + 7) / 8 * png.height);
    std::vector<png_bytep> rowStarts;
    for (int y = 0; y < png.height; ++y) {
        std::uint8_t* row = rows.data() + (rowBits + 7) / 8 * y;
        rowStarts.push_back(row);
        for (std::size_t sample = 0; sample < static_cast<std::size_t>(png.width) * channels; ++sample) {
            const unsigned value = png.samples.at(static_cast<std::size_t>(y) * png.width * channels + sample);
            if (png.depth == 16) {
                // High byte first, as PNG stores it; the writing below asks the library for no
                // byte swapping.
                row[sample * 2] = static_cast<std::uint8_t>(value >> 8U);
                row[sample * 2 + 1] = static_cast<std::uint8_t>(value);
            } else {
                const std::size_t bit = sample * png.depth;
                // At depth 2, the second sample starts at bit 2 and is shifted by 8 - 2 - 2 = 4,
                // so a 3 becomes 0x30. A value too large for the depth would spill into its
                // neighbour's bits.
                row[bit / 8] |= static_cast<std::uint8_t>(value << (8 - png.depth - bit % 8));
            }
        }
    }
    std::vector<png_color> palette;
    for (const engine::Color& entry : png.palette) palette.push_back({entry.r, entry.g, entry.b});
    std::vector<png_byte> alphas(png.seeThrough.begin(), png.seeThrough.end());
    png_color_16 seeThrough{};
    if (!png.seeThrough.empty() && png.colourType != PngColours::Palette) {
        // A grey key has one sample, so `last` is 0 and green and blue repeat it instead of
        // reading past the end.
        const std::size_t last = png.seeThrough.size() - 1;
        seeThrough.gray = png.seeThrough[0];
        seeThrough.red = png.seeThrough[0];
        seeThrough.green = png.seeThrough[std::min<std::size_t>(1, last)];
        seeThrough.blue = png.seeThrough[std::min<std::size_t>(2, last)];
    }

    std::string bytes;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    // The library reports an error by jumping back here. Everything with a destructor is made
    // before this point, and must stay so, because the jump would skip destructors of objects made
    // later.
    if (setjmp(png_jmpbuf(writer)) != 0) {
        png_destroy_write_struct(&writer, &info);
        throw std::runtime_error("the PNG library could not write the picture");
    }
    png_set_write_fn(
        writer, &bytes,
        [](png_structp into, png_bytep data, png_size_t size) {
            static_cast<std::string*>(png_get_io_ptr(into))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_IHDR(writer, info, png.width, png.height, png.depth, static_cast<int>(png.colourType),
                 png.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty()) png_set_PLTE(writer, info, palette.data(), static_cast<int>(palette.size()));
    if (!png.seeThrough.empty()) {
        // Both forms are handed over, and the colour type decides which is written: the alphas for
        // a palette, the single colour otherwise.
        png_set_tRNS(writer, info, alphas.data(), static_cast<int>(alphas.size()), &seeThrough);
    }
    png_set_rows(writer, info, rowStarts.data());
    png_write_png(writer, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&writer, &info);
    return bytes;
}

std::string writtenJpeg(int width, int height, JpegColours colours, const std::vector<std::uint8_t>& samples,
                        bool progressive) {
    const bool inks = colours == JpegColours::Cmyk || colours == JpegColours::Ycck;
    const int components = colours == JpegColours::Grey ? 1 : inks ? 4 : 3;
    // Samples for YCbCr are handed over as RGB, and the library converts them as it compresses.
    const J_COLOR_SPACE given = colours == JpegColours::Grey ? JCS_GRAYSCALE : inks ? JCS_CMYK : JCS_RGB;
    // Written from inks, the library stores them as they are and marks them as its maker's CMYK and YCCK are marked.
    const J_COLOR_SPACE stored = colours == JpegColours::Ycck ? JCS_YCCK : JCS_UNKNOWN;
    return jpegOf({width, height, components, given, stored, 95, progressive},
                  [&](int row) { return &samples.at(static_cast<std::size_t>(row) * width * components); });
}

namespace {

using Sample16 = std::array<std::uint16_t, 4>;

// The colour at a place, at 16 bits, and its alpha. PNG and JPEG forms both draw on it, so
// changing a factor changes them all.
Sample16 known(int x, int y) {
    // Cut to 8 bits, the bands are 0 for the first eight columns, 128 for the next eight and 255
    // for the rest.
    const auto band = static_cast<std::uint16_t>(x < 8 ? 0 : x < 16 ? 0x8000 : 0xFFFF);
    return {static_cast<std::uint16_t>(x * 1040 + y), static_cast<std::uint16_t>(y * 1390 + x * 3),
            static_cast<std::uint16_t>(0xFFFF - x * 1000 - y * 7), band};
}

}  // namespace

PngSamples knownPng(PngColours colourType, int depth, bool seeThrough, bool interlaced) {
    PngSamples png{colourType, depth, interlaced, kKnownWidth, kKnownHeight};
    // Keeps the highest bits: 0x8000 becomes 128 at depth 8 and 1 at depth 1.
    const auto cut = [&](std::uint16_t sample) { return static_cast<std::uint16_t>(sample >> (16 - depth)); };
    if (colourType == PngColours::Palette) {
        // The indices run up to 15 and are not cut to the depth, so a palette form needs a depth
        // of 4 or 8.
        constexpr int kEntries = 16;
        for (int entry = 0; entry < kEntries; ++entry) {
            const Sample16 colour = known(entry * 4, entry * 3);
            png.palette.push_back({static_cast<std::uint8_t>(colour[0] >> 8U),
                                   static_cast<std::uint8_t>(colour[1] >> 8U),
                                   static_cast<std::uint8_t>(colour[2] >> 8U)});
        }
        // Entries beyond the listed alphas are opaque, so this affects the first four of the
        // sixteen.
        if (seeThrough) png.seeThrough = {0, 128, 255, 64};
        for (int y = 0; y < png.height; ++y) {
            for (int x = 0; x < png.width; ++x) {
                // Blocks of four by four pixels share an entry, and the entries step diagonally:
                // the key pixel gets 20 / 4 + 10 / 4 = 7.
                png.samples.push_back(static_cast<std::uint16_t>((x / 4 + y / 4) % kEntries));
            }
        }
        return png;
    }

    const int colours = png.colours();
    const int channels = png.channels();
    for (int y = 0; y < png.height; ++y) {
        for (int x = 0; x < png.width; ++x) {
            const Sample16 pixel = known(x, y);
            for (int colour = 0; colour < colours; ++colour) png.samples.push_back(cut(pixel.at(colour)));
            if (channels > colours) png.samples.push_back(cut(pixel[3]));
        }
    }
    // PNG allows a see-through colour just for forms without an alpha channel, so the flag belongs
    // with grey, colour or palette.
    if (!seeThrough) return png;
    const auto at = [&](int x) {
        return png.samples.begin() + static_cast<std::ptrdiff_t>(kKeyY * png.width + x) * channels;
    };
    // Below 16 bits, other pixels can share the key: in 8-bit grey the key is 20810 >> 8 = 81, and
    // the pixel beneath it, 20811, cuts to 81 too.
    png.seeThrough.assign(at(kKeyX), at(kKeyX) + colours);
    // The two neighbours become the key with one sample changed, the first up by 1 or the last
    // down by 1. The key's first sample is 0x514A, so 0x514B differs in the low byte alone, and
    // comparing high bytes would wrongly match it.
    if (depth == 16) {
        std::copy(png.seeThrough.begin(), png.seeThrough.end(), at(kKeyX + 1));
        std::copy(png.seeThrough.begin(), png.seeThrough.end(), at(kKeyX + 2));
        *at(kKeyX + 1) += 1;
        *(at(kKeyX + 2) + colours - 1) -= 1;
    }
    return png;
}

std::vector<std::uint8_t> knownJpegSamples(JpegColours colours) {
    std::vector<std::uint8_t> samples;
    for (int y = 0; y < kKnownHeight; ++y) {
        for (int x = 0; x < kKnownWidth; ++x) {
            const Sample16 pixel = known(x, y);
            // Falls evenly from 1.0 in the first column to 0.1 in the last.
            const double shade = 1.0 - 0.9 * x / (kKnownWidth - 1);
            std::array<int, 3> rgb{};
            for (std::size_t colour = 0; colour < rgb.size(); ++colour) {
                // Dividing by 257 takes the 16-bit range exactly onto the 8-bit one, 65535 to 255.
                rgb.at(colour) = static_cast<int>(std::lround(pixel.at(colour) / 257.0 * shade));
            }
            // At least 1, so that a black pixel does not divide by zero below.
            const int brightest = std::max({rgb[0], rgb[1], rgb[2], 1});
            switch (colours) {
                case JpegColours::Grey:
                    samples.push_back(
                        static_cast<std::uint8_t>((299 * rgb[0] + 587 * rgb[1] + 114 * rgb[2] + 500) / 1000));
                    break;
                case JpegColours::YCbCr: samples.insert(samples.end(), rgb.begin(), rgb.end()); break;
                case JpegColours::Cmyk:
                case JpegColours::Ycck:
                    // Colours are scaled up until the brightest is 255, and that brightest value
                    // becomes the inverted black. From 50, 100, 200 come 64, 128, 255 and 200;
                    // multiplying back, 64 * 200 / 255 is about 50.
                    for (const int colour : rgb)
                        samples.push_back(static_cast<std::uint8_t>((colour * 255 + brightest / 2) / brightest));
                    samples.push_back(static_cast<std::uint8_t>(brightest));
            }
        }
    }
    return samples;
}

std::string knownJpeg(JpegColours colours, bool progressive) {
    return writtenJpeg(kKnownWidth, kKnownHeight, colours, knownJpegSamples(colours), progressive);
}

std::string withoutInkMarker(std::string_view jpeg) {
    const std::size_t marker = jpeg.find("\xFF\xEE");
    if (marker == std::string_view::npos) throw std::invalid_argument("no APP14 marker");
    // The length counts its own two bytes but not the marker's two, hence the 2 added when the
    // rest is joined on.
    const auto length = static_cast<std::size_t>(static_cast<unsigned char>(jpeg.at(marker + 2)) << 8U |
                                                 static_cast<unsigned char>(jpeg.at(marker + 3)));
    return std::string(jpeg.substr(0, marker)) + std::string(jpeg.substr(marker + 2 + length));
}

}  // namespace nimbero::test
