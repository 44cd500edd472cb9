/*
 * Plays music and effects through a `Mixer`, which `Audio` holds once `openDevice` has succeeded.
 * Without one, calls still look up files, report missing ones, keep names and volumes and hand out
 * effect ids, but nothing sounds. `Mixer` keeps decoded effects by path and notes which id was
 * last started on each channel, which is how an effect is stopped by its id.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine {

namespace {

constexpr int kSampleRate = 44100, kStereo = 2, kBufferSamples = 1024;
constexpr int kChannels = 16, kAnyChannel = -1, kAllChannels = -1, kForever = -1;

int toMixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

std::optional<Files::Path> findSound(std::string_view file) {
    auto path = Files::shared().find(file);
    if (!path) log::contentError("missing sound {}", file);
    return path;
}

} // namespace

// The open device, and the sounds decoded for it.
class Mixer {
public:
    static std::unique_ptr<Mixer> open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) != 0) {
            // Undoes the step above, so a failed opening leaves nothing behind and `openDevice`
            // can be called again.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(kChannels);
        return std::make_unique<Mixer>();
    }

    ~Mixer() {
        // Music and chunks are freed while the device is still open; closing it comes after them.
        stopMusic();
        for (const auto& [path, chunk] : mEffects) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const Files::Path& path, bool loop) {
        // `Audio` has stopped the previous music by now; otherwise its handle would be overwritten
        // here and never freed.
        mMusic = Mix_LoadMUS(path.c_str());
        if (!mMusic) return reportUnreadable(path);
        Mix_PlayMusic(mMusic, loop ? kForever : 1);
    }

    void stopMusic() { Mix_FreeMusic(std::exchange(mMusic, nullptr)); }

    Mix_Chunk* loadEffect(const Files::Path& path) {
        // A failed load stays in the map as null, so later plays of that file neither read it nor
        // report it again.
        const auto [entry, isNew] = mEffects.try_emplace(path);
        if (isNew && !(entry->second = Mix_LoadWAV(path.c_str()))) reportUnreadable(path);
        return entry->second;
    }

    void playEffect(const Files::Path& path, bool loop, Audio::EffectId id) {
        Mix_Chunk* chunk = loadEffect(path);
        const int channel = chunk ? Mix_PlayChannel(kAnyChannel, chunk, loop ? kForever : 0) : -1;
        // With all 16 channels busy the mixer returns -1 and the effect is dropped, though the
        // caller still gets an id.
        if (channel >= 0) mPlaying.at(channel) = id;
    }

    void stopEffect(Audio::EffectId id) {
        // A channel keeps its id after the sound ends, until another effect takes it over. Ids
        // count upwards, so an old one does not stop a newer effect.
        for (int channel = 0; channel < kChannels; ++channel)
            if (mPlaying[channel] == id) Mix_HaltChannel(channel);
    }

private:
    static void reportUnreadable(const Files::Path& path) {
        log::contentError("unreadable sound {}: {}", path.filename().string(), Mix_GetError());
    }

    Mix_Music* mMusic = nullptr;
    std::map<Files::Path, Mix_Chunk*> mEffects;
    std::array<Audio::EffectId, kChannels> mPlaying{};
};

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::openDevice() {
    if (!mMixer) mMixer = Mixer::open();
    if (!mMixer) log::info("no sound device: {}", SDL_GetError());
    // Volumes set before the device was open were merely stored; this passes them on to the mixer.
    setBackgroundMusicVolume(mMusicVolume);
    setEffectsVolume(mEffectsVolume);
}

void Audio::playBackgroundMusic(std::string_view file, bool loop) {
    std::string name(file); // `file` may be a view of mMusic
    stopBackgroundMusic();
    mMusic = std::move(name);
    if (const auto path = findSound(mMusic); path && mMixer) mMixer->playMusic(*path, loop);
}

void Audio::stopBackgroundMusic() {
    mMusic.clear();
    if (mMixer) mMixer->stopMusic();
}

void Audio::pauseBackgroundMusic() {
    if (mMixer) Mix_PauseMusic();
}

void Audio::resumeBackgroundMusic() {
    if (mMixer) Mix_ResumeMusic();
}

void Audio::setBackgroundMusicVolume(float volume) {
    mMusicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (mMixer) Mix_VolumeMusic(toMixerVolume(mMusicVolume));
}

Audio::EffectId Audio::playEffect(std::string_view file, bool loop) {
    const auto path = findSound(file);
    // A missing file uses up no id and leaves the last effect's name as it was.
    if (!path) return kNoEffect;
    mLastEffect = file;
    ++mLastId;
    if (mMixer) mMixer->playEffect(*path, loop, mLastId);
    return mLastId;
}

void Audio::stopEffect(EffectId id) {
    if (mMixer) mMixer->stopEffect(id);
}

void Audio::pauseAllEffects() {
    if (mMixer) Mix_Pause(kAllChannels);
}

void Audio::resumeAllEffects() {
    if (mMixer) Mix_Resume(kAllChannels);
}

void Audio::setEffectsVolume(float volume) {
    mEffectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (mMixer) Mix_Volume(kAllChannels, toMixerVolume(mEffectsVolume));
}

} // namespace engine
