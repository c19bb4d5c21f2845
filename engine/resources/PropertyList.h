#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/resources/Dictionary.h"

namespace engine {

/// Reads an XML property list whose root is a dictionary. Dates and data come back as their text.
Result<Dictionary> parsePropertyList(std::string_view xml);

std::string writePropertyList(const Dictionary& root);

}  // namespace engine
