#include "tests/support/Pictures.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <jpeglib.h>

namespace nimbero::test {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr std::size_t kSignature = 8;

std::uint32_t checksum(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1U ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
    return ~crc;
}

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24U), static_cast<char>(value >> 16U), static_cast<char>(value >> 8U),
            static_cast<char>(value)};
}

std::string chunk(std::string_view type, std::string_view data) {
    const std::string body = std::string(type) + std::string(data);
    return bigEndian(static_cast<std::uint32_t>(data.size())) + body + bigEndian(checksum(body));
}

std::uint32_t lengthAt(std::string_view png, std::size_t at) {
    std::uint32_t length = 0;
    for (const char byte : png.substr(at, 4)) length = length << 8U | static_cast<unsigned char>(byte);
    return length;
}

/// The text as a zlib stream of one block stored as it is.
std::string zlibStored(std::string_view text) {
    std::uint32_t sum = 1;
    std::uint32_t sums = 0;
    for (const char byte : text) {
        sum = (sum + static_cast<unsigned char>(byte)) % 65521;
        sums = (sums + sum) % 65521;
    }
    const auto size = static_cast<std::uint16_t>(text.size());
    const auto lowFirst = [](std::uint16_t value) {
        return std::string{static_cast<char>(value & 0xFFU), static_cast<char>(value >> 8U)};
    };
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
            std::uint8_t* pixel = pixels + y * surface->pitch + x * 4;
            pixel[0] = static_cast<std::uint8_t>(x * 4);
            pixel[1] = static_cast<std::uint8_t>(y * 5);
            pixel[2] = static_cast<std::uint8_t>((x ^ y) * 8);
            pixel[3] = x < 8 ? 128 : 255;
        }
    }
    return surface;
}

/// The pattern, saved by the library.
std::string saved(bool asJpeg) {
    const Surface surface = pattern();
    std::string bytes(1 << 16, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const int failed = asJpeg ? IMG_SaveJPG_RW(surface.get(), stream, 0, 90) : IMG_SavePNG_RW(surface.get(), stream, 0);
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    if (failed != 0) throw std::runtime_error(SDL_GetError());
    return bytes;
}

}  // namespace

std::string toolMadePng() {
    const std::string plain = saved(false);
    std::string header;
    std::string imageData;
    for (std::size_t at = kSignature; at < plain.size(); at += 12 + lengthAt(plain, at)) {
        const std::string type = plain.substr(at + 4, 4);
        const std::string data = plain.substr(at + 8, lengthAt(plain, at));
        if (type == "IHDR") header = data;
        if (type == "IDAT") imageData += data;
    }
    const std::string time = chunk("tIME", std::string("\x07\xEA\x0C\x1E\x0B\x1E\x00", 7));
    std::string png = plain.substr(0, kSignature) + chunk("IHDR", header) + chunk("gAMA", bigEndian(45455)) +
                      chunk("cHRM", bigEndian(31270) + bigEndian(32900) + bigEndian(64000) + bigEndian(33000) +
                                        bigEndian(30000) + bigEndian(60000) + bigEndian(15000) + bigEndian(6000)) +
                      chunk("pHYs", bigEndian(2835) + bigEndian(2835) + "\x01") +
                      chunk("bKGD", std::string("\0\xFF\0\xFF\0\xFF", 6)) + time +
                      chunk("tEXt", std::string("Software\0Paint", 14));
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
    jpeg_error_mgr errors{};
    jpeg_compress_struct writer{};
    writer.err = jpeg_std_error(&errors);
    jpeg_create_compress(&writer);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&writer, &out, &size);
    writer.image_width = kWidth;
    writer.image_height = kHeight;
    writer.input_components = 4;
    writer.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&writer);
    jpeg_set_quality(&writer, 90, TRUE);
    jpeg_simple_progression(&writer);
    jpeg_start_compress(&writer, TRUE);
    while (writer.next_scanline < writer.image_height) {
        JSAMPROW row = static_cast<JSAMPLE*>(surface->pixels) + writer.next_scanline * surface->pitch;
        jpeg_write_scanlines(&writer, &row, 1);
    }
    jpeg_finish_compress(&writer);
    jpeg_destroy_compress(&writer);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return bytes;
}

std::string withEmptyImageData(std::string_view png) {
    std::string spread(png.substr(0, kSignature));
    for (std::size_t at = kSignature, next = 0; at + 8 <= png.size(); at = next) {
        next = at + 12 + lengthAt(png, at);
        spread += png.substr(at, next - at);
        if (png.substr(at + 4, 4) == "IDAT" && png.substr(std::min(next + 4, png.size()), 4) == "IDAT") {
            spread += chunk("IDAT", "");
        }
    }
    return spread;
}

std::string cutInsideChunk(std::string_view png, std::string_view type, std::size_t into, int earlier) {
    for (std::size_t at = kSignature; at + 8 <= png.size(); at += 12 + lengthAt(png, at)) {
        if (png.substr(at + 4, 4) == type && earlier-- == 0) return std::string(png.substr(0, at + into));
    }
    throw std::invalid_argument("no such chunk");
}

std::string withScanRepeated(std::string_view jpeg, int scans) {
    // A scan runs from its start marker to the next marker, which in its coded data is 0xFF with neither zero nor a
    // restart after it. No byte pair of the tables this library writes reads as a scan's start.
    const std::string_view start = "\xFF\xDA";
    const auto endOf = [&](std::size_t at) {
        for (at += 2;; ++at) {
            const auto next = static_cast<unsigned char>(jpeg.at(at + 1));
            if (jpeg[at] == '\xFF' && next != 0 && (next < 0xD0 || next > 0xD7)) return at;
        }
    };
    std::string_view shortest = jpeg;
    int written = 0;
    for (std::size_t at = jpeg.find(start); at != std::string_view::npos; at = jpeg.find(start, at + 1), ++written) {
        const std::string_view scan = jpeg.substr(at, endOf(at) - at);
        if (scan.size() < shortest.size()) shortest = scan;
    }
    const auto after = static_cast<std::size_t>(shortest.data() + shortest.size() - jpeg.data());
    std::string repeated(jpeg.substr(0, after));
    for (; written < scans; ++written) repeated += shortest;
    return repeated + std::string(jpeg.substr(after));
}

std::string withStrayByte(std::string_view jpeg) {
    const std::size_t firstScan = jpeg.find("\xFF\xDA");
    return std::string(jpeg.substr(0, firstScan)) + '\0' + std::string(jpeg.substr(firstScan));
}

std::string withCompressedExtras(std::string_view png) {
    const std::size_t afterHeader = kSignature + 12 + lengthAt(png, kSignature);
    const std::string text = "A small test card, drawn for the tests. " + std::string(200, '*');
    const std::string international = std::string("Title\0\x01\0en\0Title\0", 17) + zlibStored(text);
    return std::string(png.substr(0, afterHeader)) + chunk("zTXt", std::string("Comment\0\0", 9) + zlibStored(text)) +
           chunk("iTXt", international) + chunk("zTXt", std::string("Author\0\0\x78\x02garbled", 17)) +
           chunk("iCCP", std::string("Profile\0\0\x78\x02", 11) + std::string(120, 'g')) +
           std::string(png.substr(afterHeader));
}

}  // namespace nimbero::test
