/*
 * Passes the game's sounds and volumes to the engine's Audio. The mute switches act only through
 * the volumes, and the play functions do not look at them, so applySoundSettings must run again
 * after a switch changes.
 */
#include "game/core/Sound.h"

#include "engine/audio/Audio.h"
#include "engine/storage/Settings.h"
#include "game/core/Engine.h"

namespace velmora {

void applySoundSettings(float musicVolume) {
    // While muted, the volume passed in is dropped, not remembered; the call that unmutes has to
    // give it again or gets kMusicVolume.
    Audio::shared().setBackgroundMusicVolume(Settings::shared().getBool(kMusicMutedKey) ? 0 : musicVolume);
    Audio::shared().setEffectsVolume(Settings::shared().getBool(kSoundMutedKey) ? 0 : 1);
}

void playSound(std::string_view file) {
    Audio::shared().playEffect(file);
}

void playClick() {
    playSound("sound/snd_btn_02.mp3");
}

void playMusic(std::string_view file) {
    Audio::shared().playBackgroundMusic(file);
}

void playMainMusic() {
    playMusic("sound/music_main.mp3");
}

} // namespace velmora
