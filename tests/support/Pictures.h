#pragma once

#include <string>
#include <string_view>

namespace nimbero::test {

/// A small picture as common image tools write a PNG: after its header, chunks of gamma, chromaticities, density,
/// background, time and text; its image data split over three chunks; then text and time again before its end.
std::string toolMadePng();
/// The same picture as a JPEG.
std::string smallJpeg();
/// A PNG's bytes up to `into` bytes inside its first chunk of the type, counted from the chunk's length.
std::string cutInsideChunk(std::string_view png, std::string_view type, std::size_t into);

}  // namespace nimbero::test
