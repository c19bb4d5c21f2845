#pragma once

#include "Classes/frame/Prelude.h"

/// How a prize car's part pictures and lists are named. A car is known by its key in the car list.
namespace nimbero {

/// Every part exists big, and half as big for the garage's pages.
enum class PartSize { Big, Small };
enum class Part { Body, Door, Hood, Wheel };

inline constexpr std::array kAllParts{Part::Body, Part::Door, Part::Hood, Part::Wheel};

std::vector<std::string> carKeys();

bool hasPart(const std::string& carKey, Part part);
/// Three cars have a hood in their sheets and records that is never shown.
bool showsHood(const std::string& carKey);

/// The key under which a prize record names the part's frame.
const char* recordKeyOf(Part part);
std::string sheetOf(const std::string& carKey, Part part, PartSize size);
/// The name of a big frame.
std::string frameOf(const std::string& carKey, Part part, int index);
inline std::string smallFrameOf(const std::string& bigFrame) {
    return "small_" + bigFrame;
}

void loadPartSheets(const std::string& carKey, PartSize size);
Dictionary readPartsPositions(const std::string& carKey, PartSize size);

}  // namespace nimbero
