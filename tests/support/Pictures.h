#pragma once

#include <string>
#include <string_view>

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
/// The JPEG with its shortest scan repeated in place until it has the given number of scans.
std::string withScanRepeated(std::string_view jpeg, int scans);
/// The JPEG with a zero byte before its first scan, which the library passes over with a warning.
std::string withStrayByte(std::string_view jpeg);
/// The PNG with compressed extras before its image data: a text and an international text, each compressed, and a
/// compressed text and a colour profile whose data is damaged.
std::string withCompressedExtras(std::string_view png);

}  // namespace nimbero::test
