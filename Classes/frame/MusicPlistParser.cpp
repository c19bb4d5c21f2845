/*
 * Finds the file for a sound key in the "Android" part of "music.plist", which is read once, at
 * the first lookup, and plays it if sound is on.
 */
#include "Classes/frame/MusicPlistParser.h"

#include "Classes/frame/Stored.h"

namespace nimbero {

const std::string& MusicPlistParser::getTrackName(const std::string& key) {
    static const Dictionary kTracks = files().readDictionary("music.plist");
    return kTracks.dictionary("Android").text(key);
}

void playEffect(const std::string& key) {
    playEffectFile(MusicPlistParser::getTrackName(key));
}

void playEffectFile(const std::string& file) {
    if (stored::soundOn.get()) audio().playEffect(file);
}

}  // namespace nimbero
