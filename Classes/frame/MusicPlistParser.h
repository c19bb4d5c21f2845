#pragma once

#include <string>

namespace nimbero {

class MusicPlistParser {
public:
    MusicPlistParser() = delete;

    /// The file that "music.plist" names for a sound key, or an empty text. It stays valid until the program ends.
    static const std::string& getTrackName(const std::string& key);
};

// Effects are heard only while sound is on.
void playEffect(const std::string& key);
void playEffectFile(const std::string& file);

}  // namespace nimbero
