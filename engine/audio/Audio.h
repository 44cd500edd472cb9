// Background music and sound effects. Without a sound device all of it works, silently.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Singleton.h"

namespace engine {

class Mixer;

class Audio : public Singleton<Audio> {
public:
    using EffectId = int;
    static constexpr EffectId kNoEffect = 0;

    Audio();
    ~Audio();

    // Nothing is heard until the device is opened, which the library's entry does unless the host asks for silence.
    void openDevice();

    // Files are found through the search paths; a missing one is a content error. Volumes run from 0 to 1.
    void playBackgroundMusic(std::string_view file, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // The file that was last started; empty once it has been stopped.
    const std::string& getBackgroundMusic() const { return mMusic; }
    float getBackgroundMusicVolume() const { return mMusicVolume; }
    void setBackgroundMusicVolume(float volume);

    EffectId playEffect(std::string_view file, bool loop = false);
    void stopEffect(EffectId id);
    void pauseAllEffects();
    void resumeAllEffects();
    // The file that was last played.
    const std::string& getLastEffect() const { return mLastEffect; }
    float getEffectsVolume() const { return mEffectsVolume; }
    void setEffectsVolume(float volume);

private:
    std::unique_ptr<Mixer> mMixer;
    std::string mMusic, mLastEffect;
    float mMusicVolume = 1, mEffectsVolume = 1;
    EffectId mLastId = kNoEffect;
};

} // namespace engine
