// Any bytes for a picture: the decode returns, and soon, with a picture whose every pixel can be read.

#include <cstdlib>
#include <functional>

#include "engine/platform/ImageFile.h"

namespace {

void decode(std::string_view bytes) {
    const engine::Result<engine::Image> picture = engine::decodeImage(bytes);
    if (!picture) return;
    if (picture->width <= 0 || picture->height <= 0) std::abort();

    bool opaque = true;
    for (const engine::Color& pixel : picture->pixels()) opaque = opaque && pixel.a == 255;
    if (opaque != picture->opaque) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    const std::string_view input(bytes, size);
    decode(input);
    // A picture is most often damaged by being cut short, which a mutation seldom does. The bytes choose where they
    // are cut, so that a finding is found again from the same input.
    decode(input.substr(0, std::hash<std::string_view>{}(input) % (size + 1)));
    return 0;
}
