#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/graphics/Image.h"

struct SDL_Surface;

namespace engine {

/// The most scans a JPEG may have. A progressive JPEG is drawn scan by scan, each over the whole picture, and the
/// library takes a scan that repeats an earlier one with a warning only, so a small file of many scans could keep a
/// decode busy for minutes. Tools write a handful, a few dozen at most for a picture of many components.
inline constexpr int kMostScans = 128;

/// Decodes a PNG or JPEG file, on any thread, in its own colours: a CMYK or YCCK JPEG as red, green and blue, its inks
/// taken as stored inverted, and a grey or colour PNG with a see-through grey or colour with alpha where the samples
/// match it at the file's own depth, before 16 bits are cut to 8. One that claims absurd dimensions is refused unread,
/// and so are a PNG cut short before the end of its image data and a JPEG of more than `kMostScans` scans, counted as
/// the library finds them, past stray bytes too. A PNG's text that may be compressed and its colour profile are left
/// out unread. Nothing past the end of the bytes reads as more of a picture: a PNG whose image data needs more than
/// they hold fails. A picture that fails for want of its end is told to be cut short.
Result<Image> decodeImage(std::string_view bytes);

/// Whether a PNG or JPEG file runs on to its end: an end chunk, or an end marker after the last scan, as the library
/// finds it. The library decodes a file that was cut short as far as it goes, and makes up the rest. Whatever follows
/// the end is not read.
bool endsWhole(std::string_view bytes);

/// Takes over a surface that SDL has made, or reports SDL's error when it is null.
Result<Image> adoptSurface(SDL_Surface* surface);

}  // namespace engine
