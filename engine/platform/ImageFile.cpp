#include "engine/platform/ImageFile.h"

#include <SDL_image.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

namespace engine {
namespace {

constexpr std::uint64_t kMostPixels = 64'000'000;

std::uint64_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    std::uint64_t value = 0;
    for (const char byte : bytes.substr(std::min(offset, bytes.size()), count)) {
        value = value << 8U | static_cast<unsigned char>(byte);
    }
    return value;
}

/// Where the marker of a JPEG's frame stands, the segment that gives its size and its components.
std::optional<std::size_t> jpegFrame(std::string_view bytes) {
    constexpr std::uint64_t kMarker = 0xFF;
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == kMarker;) {
        const std::uint64_t kind = bigEndian(bytes, at + 1, 1);
        const bool startsFrame = kind >= 0xC0 && kind <= 0xCF && kind != 0xC4 && kind != 0xC8 && kind != 0xCC;
        if (startsFrame) return at;

        // Only a segment has a length to skip by; a file that strays from segments has no size to trust.
        const bool standsAlone = kind < 0xC0 || (kind >= 0xD0 && kind <= 0xDA);
        if (standsAlone) break;
        at += kind == kMarker ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

std::optional<std::uint64_t> jpegPixels(std::string_view bytes) {
    const std::optional<std::size_t> frame = jpegFrame(bytes);
    if (!frame) return std::nullopt;
    return bigEndian(bytes, *frame + 5, 2) * bigEndian(bytes, *frame + 7, 2);
}

/// Whether a JPEG's four components are inks, as in every JPEG of four: CMYK, or YCCK, which the library gives as CMYK.
bool hasInks(std::string_view bytes) {
    const std::optional<std::size_t> frame = jpegFrame(bytes);
    return frame && bigEndian(bytes, *frame + 9, 1) == 4;
}

std::optional<std::uint64_t> pngPixels(std::string_view bytes) {
    if (!bytes.starts_with("\x89PNG") || bytes.find("IHDR") != 12) return std::nullopt;
    return bigEndian(bytes, 16, 4) * bigEndian(bytes, 20, 4);
}

constexpr std::uint64_t kSignature = 8;
constexpr std::uint64_t kFraming = 12;  // length, type and checksum

/// A chunk of a PNG: its type, where its length stands, and where it ends past its checksum, which may lie past the
/// bytes.
struct Chunk {
    std::string_view type;
    std::uint64_t start = 0;
    std::uint64_t end = 0;
};

/// Gives each chunk of a PNG whose framing lies inside the bytes, until told to stop. The offsets are 64 bits wide, so
/// that no length wraps them where sizes have 32.
template <typename Visit>
void walkChunks(std::string_view bytes, Visit visit) {
    for (std::uint64_t at = kSignature; at + kFraming <= bytes.size();) {
        const Chunk chunk{bytes.substr(at + 4, 4), at, at + kFraming + bigEndian(bytes, at, 4)};
        if (!visit(chunk)) return;
        at = chunk.end;
    }
}

/// Whether a grey or colour PNG names a see-through grey or colour, in a chunk before its image data, where the library
/// reads it.
bool hasSeeThroughColour(std::string_view bytes) {
    constexpr std::uint64_t kGrey = 0;
    constexpr std::uint64_t kColour = 2;
    const std::uint64_t colourType = bigEndian(bytes, 25, 1);
    bool named = false;
    walkChunks(bytes, [&](const Chunk& chunk) {
        named = chunk.type == "tRNS";
        return !named && chunk.type != "IDAT";
    });
    return named && (colourType == kGrey || colourType == kColour);
}

bool pngEnds(std::string_view bytes) {
    bool ends = false;
    walkChunks(bytes, [&](const Chunk& chunk) {
        ends = chunk.type == "IEND";
        return !ends;
    });
    return ends;
}

/// Whether every chunk up to the end of a PNG's image data lies inside its bytes. The library would stop soon past
/// the end of a file cut short before there, but only after a warning for each chunk that it found broken.
bool reachesItsImageData(std::string_view bytes) {
    bool inImageData = false;
    bool whole = true;
    walkChunks(bytes, [&](const Chunk& chunk) {
        if (inImageData && chunk.type != "IDAT") return false;
        inImageData = chunk.type == "IDAT";
        whole = chunk.end <= bytes.size();
        return whole;
    });
    return whole && inImageData;
}

/// The PNG without the extras before its image data that the library would inflate: text that may be compressed, and
/// colour profiles. The game draws no text and keeps to no profile, and the library would inflate each, to megabytes
/// apiece and for a thousand of them. Every chunk has its own checksum, so the rest reads as before. From the image
/// data on, the bytes are left as they are.
std::string withoutCompressedExtras(std::string_view bytes) {
    std::string kept;
    std::uint64_t from = 0;
    walkChunks(bytes, [&](const Chunk& chunk) {
        if (chunk.type == "IDAT") return false;
        const bool compressed = chunk.type == "zTXt" || chunk.type == "iTXt" || chunk.type == "iCCP";
        if (compressed && chunk.end <= bytes.size()) {
            kept += bytes.substr(from, chunk.start - from);
            from = chunk.end;
        }
        return true;
    });
    return kept += bytes.substr(from);
}

/// Gives the kind of each marker of a JPEG as the library finds them, until told to stop. Between segments and in a
/// scan's coded data alike, the library passes over any byte up to a marker byte, over the marker bytes that fill
/// before a marker, and over a marker byte followed by zero, which stands for itself in coded data. A segment is passed
/// over by its length, which counts the length's two bytes, and a marker without one alone; at a marker that it does
/// not know the library fails, so that nothing after it is drawn.
template <typename Visit>
void walkMarkers(std::string_view bytes, Visit visit) {
    const auto hasSegment = [](std::uint64_t kind) {
        const bool startsFrame = kind == 0xC0 || kind == 0xC1 || kind == 0xC2 || kind == 0xC9 || kind == 0xCA;
        const bool definesTables = kind == 0xC4 || kind == 0xCC || kind == 0xDB || kind == 0xDD;
        const bool isApplicationOrComment = (kind >= 0xE0 && kind <= 0xEF) || kind == 0xFE;
        return startsFrame || definesTables || isApplicationOrComment || kind == 0xDA || kind == 0xDC;
    };
    for (std::size_t offset = 2;;) {
        const std::size_t marker = bytes.find('\xFF', offset);
        offset = bytes.find_first_not_of('\xFF', marker);
        if (offset == std::string_view::npos) return;
        const std::uint64_t kind = bigEndian(bytes, offset++, 1);
        if (kind == 0) continue;
        if (!visit(kind)) return;
        if (hasSegment(kind)) offset += std::max<std::uint64_t>(bigEndian(bytes, offset, 2), 2);
    }
}

constexpr std::uint64_t kEndOfImage = 0xD9;

bool jpegEnds(std::string_view bytes) {
    bool ends = false;
    walkMarkers(bytes, [&](std::uint64_t kind) {
        ends = kind == kEndOfImage;
        return !ends;
    });
    return ends;
}

int jpegScans(std::string_view bytes) {
    int scans = 0;
    walkMarkers(bytes, [&](std::uint64_t kind) {
        scans += kind == 0xDA ? 1 : 0;
        return kind != kEndOfImage && scans <= kMostScans;
    });
    return scans;
}

/// A stream over the bytes that reads zeros past their end. The library's PNG reader takes a short read for a whole one
/// and goes on with whatever its buffer held last, which can be the chunk that it has just read, again and again for
/// ever. No chunk's type is made of zeros, so wherever the bytes end, the library fails at the next chunk it reads.
class StreamEndingInZeros {
public:
    explicit StreamEndingInZeros(std::string_view bytes) : bytes_(bytes) {
        stream_.size = [](SDL_RWops* stream) { return static_cast<Sint64>(of(stream).bytes_.size()); };
        stream_.seek = [](SDL_RWops* stream, Sint64 offset, int whence) {
            StreamEndingInZeros& self = of(stream);
            const auto size = static_cast<Sint64>(self.bytes_.size());
            const Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? self.at_ : size;
            if (offset < -from || offset > size - from) return static_cast<Sint64>(SDL_SetError("Seek past the bytes"));
            return self.at_ = from + offset;
        };
        stream_.read = [](SDL_RWops* stream, void* into, std::size_t size, std::size_t count) {
            StreamEndingInZeros& self = of(stream);
            if (size == 0 || count > SIZE_MAX / size) return std::size_t{0};
            const std::string_view left = self.bytes_.substr(static_cast<std::size_t>(self.at_));
            const std::size_t read = std::min(left.size(), size * count);
            std::memcpy(into, left.data(), read);
            std::memset(static_cast<char*>(into) + read, 0, size * count - read);
            self.at_ += static_cast<Sint64>(read);
            return read / size;
        };
        stream_.write = [](SDL_RWops*, const void*, std::size_t, std::size_t) { return std::size_t{0}; };
        stream_.close = [](SDL_RWops*) { return 0; };
        stream_.hidden.unknown.data1 = this;
    }
    StreamEndingInZeros(const StreamEndingInZeros&) = delete;
    StreamEndingInZeros& operator=(const StreamEndingInZeros&) = delete;

    SDL_RWops* get() { return &stream_; }

private:
    static StreamEndingInZeros& of(SDL_RWops* stream) {
        return *static_cast<StreamEndingInZeros*>(stream->hidden.unknown.data1);
    }

    std::string_view bytes_;
    Sint64 at_ = 0;
    SDL_RWops stream_{};
};

/// Runs work with a library that long-jumps back out of a failure, and tells whether it ran to its end. What the work
/// changes lives outside this frame, and its own frame holds nothing to destroy, so all stays as the library left it.
template <typename Work>
bool runsThrough(std::jmp_buf& back, const Work& work) {
    if (setjmp(back) != 0) return false;
    work();
    return true;
}

/// Where a library's failure long-jumps to, with the library's words for it.
struct Escape {
    std::jmp_buf back{};
    std::array<char, JMSG_LENGTH_MAX> reason{};
};

/// A surface of 8-bit red, green, blue and alpha, for a library to decode into, or null with SDL's error.
SDL_Surface* rgbaSurface(unsigned width, unsigned height) {
    return SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32,
                                          SDL_PIXELFORMAT_RGBA32);
}

/// A grey or colour PNG with a see-through grey or colour, as colour and alpha, read by the PNG library as SDL_image
/// reads other PNGs, from the same stream. The see-through samples are matched at the file's own depth before 16 bits
/// are cut to 8; SDL_image would match them after the cut, and hand a grey one back in a format of two bytes a pixel
/// that is not grey and alpha.
Result<Image> decodeWithSeeThroughColour(StreamEndingInZeros& stream) {
    Escape escape;
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, &escape,
        [](png_structp failed, const char* why) {
            auto& escape = *static_cast<Escape*>(png_get_error_ptr(failed));
            std::snprintf(escape.reason.data(), escape.reason.size(), "%s", why);
            std::longjmp(escape.back, 1);
        },
        nullptr);
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return Failure{"out of memory"};
    }
    SDL_Surface* surface = nullptr;
    std::vector<png_bytep> rows;
    const bool read = runsThrough(escape.back, [&] {
        png_set_read_fn(png, stream.get(), [](png_structp from, png_bytep into, std::size_t size) {
            SDL_RWread(static_cast<SDL_RWops*>(png_get_io_ptr(from)), into, 1, size);
        });
        png_read_info(png, info);
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        surface = rgbaSurface(png_get_image_width(png, info), png_get_image_height(png, info));
        if (!surface) png_error(png, SDL_GetError());
        const auto rowBytes = static_cast<std::size_t>(surface->pitch);
        if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "it reads as no 8-bit colour and alpha");
        rows.resize(static_cast<std::size_t>(surface->h));
        for (std::size_t row = 0; row < rows.size(); ++row) {
            rows[row] = static_cast<png_bytep>(surface->pixels) + row * rowBytes;
        }
        png_read_image(png, rows.data());
    });
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read) {
        SDL_FreeSurface(surface);
        return Failure{escape.reason.data()};
    }
    return adoptSurface(surface);
}

/// A JPEG of inks, as red, green and blue. Each ink is stored inverted, 255 where there is none, as the APP14 marker of
/// CMYK and YCCK files says and every tool that writes them marks them; readers take a file without the marker so too.
/// Each colour is the light that its ink and the black let through. SDL_image would hand back the inks as they are.
Result<Image> decodeInks(std::string_view bytes) {
    struct Errors {
        jpeg_error_mgr library{};
        Escape escape;
    } errors;
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors.library);
    errors.library.error_exit = [](j_common_ptr failed) {
        auto& errors = *reinterpret_cast<Errors*>(failed->err);
        failed->err->format_message(failed, errors.escape.reason.data());
        std::longjmp(errors.escape.back, 1);
    };
    // Warnings, of a stray byte or a file cut short, which is read as far as it goes, are not reported.
    errors.library.output_message = [](j_common_ptr) {};
    jpeg_create_decompress(&jpeg);
    SDL_Surface* surface = nullptr;
    const bool read = runsThrough(errors.escape.back, [&] {
        jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&jpeg, TRUE);
        jpeg.out_color_space = jpeg.num_components == 4 ? JCS_CMYK : JCS_EXT_RGBA;
        jpeg_start_decompress(&jpeg);
        surface = rgbaSurface(jpeg.output_width, jpeg.output_height);
        if (!surface) ERREXIT(&jpeg, JERR_OUT_OF_MEMORY);
        while (jpeg.output_scanline < jpeg.output_height) {
            JSAMPROW row = static_cast<JSAMPLE*>(surface->pixels) +
                           static_cast<std::size_t>(jpeg.output_scanline) * static_cast<std::size_t>(surface->pitch);
            jpeg_read_scanlines(&jpeg, &row, 1);
        }
    });
    const bool inks = jpeg.out_color_space == JCS_CMYK;
    jpeg_destroy_decompress(&jpeg);
    if (!read) {
        SDL_FreeSurface(surface);
        return Failure{errors.escape.reason.data()};
    }

    const auto through = [](unsigned light, unsigned black) {
        return static_cast<std::uint8_t>((light * black + 127) / 255);
    };
    auto* const pixels = static_cast<std::uint8_t*>(surface->pixels);
    for (std::size_t at = 0; inks && at < static_cast<std::size_t>(surface->h) * surface->pitch; at += 4) {
        std::uint8_t* const pixel = pixels + at;
        const unsigned black = pixel[3];
        pixel[0] = through(pixel[0], black);
        pixel[1] = through(pixel[1], black);
        pixel[2] = through(pixel[2], black);
        pixel[3] = 255;
    }
    return adoptSurface(surface);
}

}  // namespace

Result<Image> decodeImage(std::string_view bytes) {
    static std::once_flag codecsReady;
    std::call_once(codecsReady, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG);

    const bool isJpeg = bytes.starts_with("\xFF\xD8");
    // Whatever else the checks or the library found, a picture whose end is missing was cut short.
    const auto refused = [&](const char* reason) {
        const bool looksLikeOne = isJpeg || bytes.starts_with("\x89PNG\r\n\x1a\n");
        return Failure{looksLikeOne && !endsWhole(bytes) ? "it is cut short" : reason};
    };
    const std::optional<std::uint64_t> pixels = isJpeg ? jpegPixels(bytes) : pngPixels(bytes);
    if (!pixels) return refused("not a PNG or JPEG picture");
    if (*pixels > kMostPixels) return Failure{"its dimensions are absurd"};
    if (!isJpeg && !reachesItsImageData(bytes)) return Failure{"it is cut short"};
    if (isJpeg && jpegScans(bytes) > kMostScans) return refused("it has more scans than any tool writes");

    // Left to guess, the library could take the bytes for a format whose size has not been checked.
    const std::string png = isJpeg ? std::string() : withoutCompressedExtras(bytes);
    StreamEndingInZeros stream(isJpeg ? bytes : png);
    Result<Image> picture = isJpeg && hasInks(bytes) ? decodeInks(bytes)
                            : !isJpeg && hasSeeThroughColour(png)
                                ? decodeWithSeeThroughColour(stream)
                                : adoptSurface(isJpeg ? IMG_LoadJPG_RW(stream.get()) : IMG_LoadPNG_RW(stream.get()));
    if (!picture) return refused(picture.reason().c_str());
    return picture;
}

bool endsWhole(std::string_view bytes) {
    return bytes.starts_with("\xFF\xD8") ? jpegEnds(bytes) : bytes.starts_with("\x89PNG") && pngEnds(bytes);
}

Result<Image> adoptSurface(SDL_Surface* surface) {
    std::shared_ptr<SDL_Surface> owner(surface, SDL_FreeSurface);
    if (owner && (owner->format->format != SDL_PIXELFORMAT_RGBA32 || owner->pitch != owner->w * 4)) {
        owner.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    }
    if (!owner) return Failure{SDL_GetError()};

    Image image{owner->w, owner->h, {owner, static_cast<Color*>(owner->pixels)}, true};
    for (Color& pixel : image.pixels()) {
        if (pixel.a == 255) continue;
        pixel = pixel.premultiplied();
        image.opaque = false;
    }
    return image;
}

}  // namespace engine
