#pragma once

namespace nimbero {

/// Starts the menus' tune at the menus' volume, unless it is playing already, or stops it.
void switchMenuMusic(bool on);

}  // namespace nimbero
