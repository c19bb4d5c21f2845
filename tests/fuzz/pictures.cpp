// Any bytes for a picture: the decode returns, and soon, with a picture whose every pixel can be read. A JPEG that it
// decodes has no more scans than the library itself would start on.

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <jpeglib.h>

#include "engine/platform/ImageFile.h"

namespace {

struct Escape {
    jpeg_error_mgr errors{};
    std::jmp_buf back{};
};

/// The scans that the JPEG library starts on the bytes, as far as it reads them before it fails or ends.
int scansTheLibraryStarts(std::string_view bytes) {
    Escape escape;
    jpeg_decompress_struct reader{};
    reader.err = jpeg_std_error(&escape.errors);
    escape.errors.error_exit = [](j_common_ptr info) { std::longjmp(reinterpret_cast<Escape*>(info->err)->back, 1); };
    escape.errors.output_message = [](j_common_ptr) {};
    jpeg_create_decompress(&reader);
    if (setjmp(escape.back) == 0) {
        jpeg_mem_src(&reader, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&reader, TRUE);
        // A picture of several scans is read whole before the first row is given.
        jpeg_start_decompress(&reader);
    }
    const int scans = reader.input_scan_number;
    jpeg_destroy_decompress(&reader);
    return scans;
}

void decode(std::string_view bytes) {
    const engine::Result<engine::Image> picture = engine::decodeImage(bytes);
    if (!picture) return;
    if (picture->width <= 0 || picture->height <= 0) std::abort();

    bool opaque = true;
    for (const engine::Color& pixel : picture->pixels()) opaque = opaque && pixel.a == 255;
    if (opaque != picture->opaque) std::abort();

    if (bytes.starts_with("\xFF\xD8") && scansTheLibraryStarts(bytes) > engine::kMostScans) std::abort();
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
