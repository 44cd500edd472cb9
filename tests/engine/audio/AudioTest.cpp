/*
 * Plays a steady wave through SDL's disk driver, which writes the mixed sound to a file, and reads
 * the level back from the end of that file. As the wave holds one level, the last sample tells
 * which sounds are playing and how loud.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <cstring>
#include <thread>

#include "engine/base/Log.h"
#include "engine/storage/Disk.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine {
namespace {

// Both bytes are the same, so a wave filled with the byte 0x20 consists of samples of this level.
constexpr std::int16_t kLevel = 0x2020;

// A tenth of a second of one level, in the mixer's own format.
std::string steadyWave() {
    // 44100 frames a second of 4 bytes each, for a tenth of a second.
    constexpr std::uint32_t kBytes = 17640;
    const auto words = [](std::initializer_list<std::uint32_t> values) {
        return std::string(reinterpret_cast<const char*>(values.begin()), values.size() * 4);
    };
    // Some words pack two 16-bit fields, low half first: 0x20001 is format 1 with 2 channels,
    // 0x100004 is 4 bytes a frame with 16 bits a sample.
    return "RIFF" + words({kBytes + 36}) + "WAVEfmt " + words({16, 0x20001, 44100, 176400, 0x100004}) + "data" +
           words({kBytes}) + std::string(kBytes, 0x20);
}

bool comesToLevel(const std::filesystem::path& recording, int level) {
    // The recording grows while the test runs, so this looks again every 10 ms, for about 10 s at
    // most.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string bytes = disk::read(recording).value_or("");
        std::int16_t last = -1;
        // The file may end in the middle of a sample; clearing the lowest bit of the offset starts
        // the read on a whole one.
        if (bytes.size() >= 2) std::memcpy(&last, &bytes[(bytes.size() - 2) & ~1u], 2);
        if (last == level) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(Audio, MusicAndEffectsHaveTheirOwnVolumesPausesAndStops) {
    const TemporaryFolder folder;
    const std::string sound = folder.path() / "steady.wav", recording = folder.path() / "heard.raw";
    disk::write(sound, steadyWave());
    // SDL reads both variables when the device is opened, so they must be set before openDevice.
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
    Audio& audio = Audio::shared();
    audio.openDevice();

    audio.setBackgroundMusicVolume(0.25f);
    audio.setEffectsVolume(0.5f);
    audio.playBackgroundMusic(sound);
    const Audio::EffectId first = audio.playEffect(sound, true);
    audio.playEffect(sound, true);
    // A quarter from the music and a half from each of the two effects.
    EXPECT_TRUE(comesToLevel(recording, kLevel / 4 + kLevel));
    audio.stopEffect(first);
    EXPECT_TRUE(comesToLevel(recording, kLevel / 4 + kLevel / 2));
    audio.pauseAllEffects();
    EXPECT_TRUE(comesToLevel(recording, kLevel / 4));
    audio.pauseBackgroundMusic();
    audio.resumeAllEffects();
    // The music is paused and the first effect stays stopped, which leaves the second at half.
    EXPECT_TRUE(comesToLevel(recording, kLevel / 2));
}

TEST(Audio, WithoutADeviceOnlyAMissingSoundIsAnError) {
    setenv("SDL_AUDIODRIVER", "none-such", true);
    Audio::shared().openDevice();
    EXPECT_EQ(Audio::shared().playEffect("absent.mp3"), Audio::kNoEffect);
    EXPECT_THAT(log::takeContentErrors(), testing::ElementsAre("missing sound absent.mp3"));
}

} // namespace
} // namespace engine
