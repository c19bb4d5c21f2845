// Whatever reads as a property list must come back the same once written.

#include <cstdlib>

#include "engine/resources/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    const engine::Result<engine::Dictionary> list = engine::parsePropertyList({bytes, size});
    if (!list) return 0;

    const std::string written = engine::writePropertyList(*list);
    const engine::Result<engine::Dictionary> again = engine::parsePropertyList(written);
    if (!again || engine::writePropertyList(*again) != written) std::abort();
    return 0;
}
