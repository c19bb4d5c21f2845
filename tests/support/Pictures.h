#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace nimbero::test {

/// A small picture as common image tools write a PNG: after its header, chunks of gamma, chromaticities, density,
/// background, time and text; its image data split over three chunks; then text and time again before its end.
std::string toolMadePng();
/// The same picture as a JPEG.
std::string smallJpeg();
/// The same picture as a progressive JPEG, drawn in ten scans.
std::string progressiveJpeg();

/// The PNG with an empty image-data chunk after each of its image-data chunks but the last, as the format allows.
std::string withEmptyImageData(std::string_view png);
/// A PNG's bytes up to `into` bytes inside its chunk of the type that has `earlier` such chunks before it, counted
/// from the chunk's length.
std::string cutInsideChunk(std::string_view png, std::string_view type, std::size_t into, int earlier = 0);
/// Where a PNG's last image-data chunk ends.
std::size_t imageDataEnd(std::string_view png);
/// The JPEG with its shortest scan repeated in place until it has the given number of scans.
std::string withScanRepeated(std::string_view jpeg, int scans);
/// The JPEG with a zero byte before its first scan, which the library passes over with a warning.
std::string withStrayByte(std::string_view jpeg);
/// The PNG with compressed extras before its image data: a text and an international text, each compressed, and a
/// compressed text and a colour profile whose data is damaged.
std::string withCompressedExtras(std::string_view png);

/// The colour types of a PNG, as the format numbers them.
enum class PngColours { Grey = 0, Colour = 2, Palette = 3, GreyAndAlpha = 4, ColourAndAlpha = 6 };

/// A PNG's samples at its own depth, each pixel's channels in turn, top row first, as the PNG library writes them.
struct PngSamples {
    PngColours colourType = PngColours::Grey;
    int depth = 8;
    bool interlaced = false;
    int width = 0;
    int height = 0;
    std::vector<std::uint16_t> samples;
    /// The see-through chunk: a grey or a colour, or each palette entry's alpha in turn. None if empty.
    std::vector<std::uint16_t> seeThrough;
    std::vector<engine::Color> palette;

    /// A pixel's samples of grey or colour, or its palette entry: one or three.
    int colours() const;
    /// Those and its alpha.
    int channels() const;
};
std::string writtenPng(const PngSamples& png);

inline constexpr int kKnownWidth = 64;
inline constexpr int kKnownHeight = 48;
/// The pixel whose grey or colour is the see-through one in the known picture's forms that have one.
inline constexpr int kKeyX = 20;
inline constexpr int kKeyY = 10;
/// The known picture, of soft colours and bands of see-through and half see-through pixels, in a PNG's form, its
/// samples cut to the form's depth. Asked for, the grey or colour of the key pixel is the see-through one; at 16 bits
/// the pixels to its right are one step away from it.
PngSamples knownPng(PngColours colourType, int depth, bool seeThrough = false, bool interlaced = false);

/// How a JPEG stores its colours. The inks of a CMYK or YCCK one are given as the marker of their maker stores them,
/// inverted: 255 where there is no ink.
enum class JpegColours { YCbCr, Grey, Cmyk, Ycck };
/// A JPEG written by the JPEG library at quality 95 from 8-bit samples of its colours, each pixel's in turn.
std::string writtenJpeg(int width, int height, JpegColours colours, const std::vector<std::uint8_t>& samples,
                        bool progressive = false);
/// The known picture's colours, opaque and shaded to black on the right, as samples of a JPEG's colours. Its grey is
/// its luminance, and its inks take the black from its brightest colour.
std::vector<std::uint8_t> knownJpegSamples(JpegColours colours);
/// The known picture in the JPEG's colours.
std::string knownJpeg(JpegColours colours, bool progressive = false);
/// The JPEG without its APP14 marker, which says how a CMYK or YCCK one stores its inks.
std::string withoutInkMarker(std::string_view jpeg);

}  // namespace nimbero::test
