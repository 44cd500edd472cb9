// The game's sounds, and the player's two switches for them.
#pragma once

#include <string_view>

namespace velmora {

// Keys of the settings. True means muted.
inline constexpr std::string_view kMusicMutedKey = "music", kSoundMutedKey = "sound";

inline constexpr float kMusicVolumeAtLaunch = 0.3f, kMusicVolume = 0.5f;

// Sets both volumes from the switches.
void applySoundSettings(float musicVolume = kMusicVolume);

void playSound(std::string_view file);
// What most buttons sound like.
void playClick();
// Loops.
void playMusic(std::string_view file);
void playMainMusic();

} // namespace velmora
