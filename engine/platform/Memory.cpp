/*
 * Makes malloc keep freed blocks in one shared heap until told to trim it.
 */
#include "engine/platform/Memory.h"

#include <malloc.h>

#include <climits>

namespace engine {

void keepFreeMemory() {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
}

void returnFreeMemory() {
    malloc_trim(0);
}

}  // namespace engine
