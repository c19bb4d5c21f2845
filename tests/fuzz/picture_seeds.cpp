// Writes the tests' small pictures into the folder given, to start the picture fuzzer from.

#include <fstream>
#include <iostream>

#include "engine/platform/ImageFile.h"
#include "tests/support/Pictures.h"

// Exits with 2 for a wrong call, 1 at the first file that cannot be written and 0 once all are
// there. The folder must exist already, since opening a file does not create it.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: picture-seeds FOLDER\n";
        return 2;
    }
    using namespace nimbero::test;
    // The names become file names, so each must differ or a later seed would replace an earlier
    // one.
    const std::pair<const char*, std::string> seeds[]{
        {"tool-made.png", toolMadePng()},
        {"empty-image-data.png", withEmptyImageData(toolMadePng())},
        {"small.jpg", smallJpeg()},
        {"progressive.jpg", progressiveJpeg()},
        {"most-scans.jpg", withScanRepeated(progressiveJpeg(), engine::kMostScans)},
        {"most-scans-stray-byte.jpg", withStrayByte(withScanRepeated(progressiveJpeg(), engine::kMostScans))},
        {"compressed-extras.png", withCompressedExtras(toolMadePng())},
        {"see-through-grey.png", writtenPng(knownPng(PngColours::Grey, 4, true, true))},
        {"see-through-colour-16.png", writtenPng(knownPng(PngColours::Colour, 16, true))},
        {"cmyk.jpg", knownJpeg(JpegColours::Cmyk, true)},
        {"ycck.jpg", knownJpeg(JpegColours::Ycck)}};
    for (const auto& [name, bytes] : seeds) {
        // Binary mode keeps line feeds inside the pictures from being translated on systems that
        // do so.
        std::ofstream file(std::string(argv[1]) + "/" + name, std::ios::binary);
        // Writing to a file that did not open fails too, so this check covers both.
        if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
            std::cerr << "cannot write " << name << "\n";
            return 1;
        }
    }
}
