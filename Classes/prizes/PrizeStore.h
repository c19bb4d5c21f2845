#pragma once

#include <optional>

#include "Classes/frame/Prelude.h"

namespace nimbero {

/// One car that the child has won.
struct VariationStruct {
    std::int64_t winDate = 0;
    std::string carKey;
    Dictionary prizeRecord;
};

/// The won cars: one file for each kind of car, which maps the code of a variant to its record.
/// Nothing ever takes a record out of a file.
namespace PrizeStore {

std::string pathOf(const std::string& carKey);

/// Draws a variant that the child does not own yet, and stores it; a car whose file cannot be read or written is
/// passed over. When every variant of every other car is owned, it gives one of those and stores nothing. It gives
/// nothing when no car's assets are there, or no car's file can be read and written.
std::optional<VariationStruct> winPrize();

}  // namespace PrizeStore

}  // namespace nimbero
