#pragma once

namespace engine {

/// Pictures come and go by the megabyte, and fresh pages cost more than decoding does. After this call the allocator
/// keeps what is freed for the next picture, whichever thread wants it, until `returnFreeMemory`.
/// Call it before any thread is started.
void keepFreeMemory();
void returnFreeMemory();

}  // namespace engine
