#include "engine/render/TextureCache.h"

#include <algorithm>
#include <sstream>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/render/Decoder.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Lists the pictures that have two pixels per unit.
constexpr const char* kDensityList = "images/density.txt";
constexpr Size kPlaceholderSize{48, 48};
// Of the pictures readied ahead that no screen shows yet, so that the frames that place them (a loader's, as it waits)
// keep their pace.
constexpr int kMostPlacedAheadInAFrame = 6;

} // namespace

Ref<Texture> TextureCache::get(const std::string& file) {
    if (Ref<Texture> texture = find(file)) return texture;
    log::contentError("picture \"{}\" is missing or unreadable", file);
    return placeholder();
}

Ref<Texture> TextureCache::find(const std::string& file) {
    if (file.starts_with('/')) return findDownloaded(file);
    if (const auto known = mTextures.find(file); known != mTextures.end()) return known->second;
    Ref<Texture> texture = findPackaged(file);
    if (texture && mAskingAhead > 0)
        ready(file, 1, 1, true);
    else if (texture)
        mAsked.push_back(file);
    return texture;
}

Ref<Texture> TextureCache::findPackaged(const std::string& file) {
    std::string bytes = Files::shared().read(file).value_or("");
    const auto pixels = Image::measure(bytes);
    if (!pixels) return nullptr;
    const auto texture = make<Texture>(file, *pixels, densityOf(file));
    texture->decodeAhead(Decoder::shared().decode(std::move(bytes)));
    return mTextures[file] = texture;
}

// Such a file may be cut short, and may be replaced or removed while it is shown.
Ref<Texture> TextureCache::findDownloaded(const std::string& file) {
    std::string bytes = Files::shared().read(file).value_or("");
    const auto known = mTextures.find(file);
    if (known != mTextures.end() && known->second->getKeptBytes() == bytes) return known->second;
    if (!Image::decode(bytes)) return nullptr;
    const Size pixels = *Image::measure(bytes);
    return mTextures[file] = make<Texture>(file, pixels, densityOf(file), std::move(bytes));
}

Ref<Texture> TextureCache::placeholder() {
    if (!mPlaceholder) mPlaceholder = make<Texture>("", kPlaceholderSize, 1);
    return mPlaceholder;
}

int TextureCache::densityOf(const std::string& file) {
    if (!mDenseFiles) {
        mDenseFiles.emplace();
        std::istringstream list(Files::shared().read(kDensityList).value_or(""));
        for (std::string name; std::getline(list, name);) mDenseFiles->insert(name);
    }
    return mDenseFiles->contains(file.substr(file.rfind('/') + 1)) ? 2 : 1;
}

void TextureCache::placeAsked(float pixelsPerUnit) {
    const bool opening = !mAsked.empty();
    for (const std::string& file : std::exchange(mAsked, {}))
        if (const auto known = mTextures.find(file); known != mTextures.end() && !known->second.isSoleOwner())
            known->second->placeAhead(pixelsPerUnit);
    placeReadied(pixelsPerUnit, opening);
}

void TextureCache::prepare(const std::vector<Ahead>& pictures) {
    for (const Ahead& picture : pictures) {
        if (picture.file.starts_with('/')) continue; // a download is read when it is shown
        const auto known = mTextures.find(picture.file);
        if (known == mTextures.end() && !findPackaged(picture.file)) continue; // the screen will say so
        ready(picture.file, picture.largestScale, picture.smallestScale, false);
    }
}

void TextureCache::ready(const std::string& file, float largestScale, float smallestScale, bool heldOffScene) {
    const auto [entry, isNew] = mReadied.try_emplace(file);
    if (isNew) mReadiedOrder.push_back(file);
    Readied& readied = entry->second;
    readied.largestScale = std::max(readied.largestScale, largestScale);
    readied.smallestScale = std::min(readied.smallestScale, smallestScale);
    readied.framesLeft = kHeldAheadFrames;
    readied.placed = false;
    // Readied for a screen that is shown, it stays readied for that one.
    readied.heldOffScene = heldOffScene && (isNew || readied.heldOffScene);
}

void TextureCache::placeDropped() {
    for (const auto& [file, texture] : mTextures)
        if (!texture.isSoleOwner() || mReadied.contains(file)) texture->placeDropped();
}

bool TextureCache::isPreparing(const std::string& file) const {
    const auto readied = mReadied.find(file);
    return readied != mReadied.end() && !readied->second.placed;
}

// A picture that nothing but this cache holds has not been asked for by a screen yet: it waits for its pixels, and
// for a frame in which no screen opened.
void TextureCache::placeReadied(float pixelsPerUnit, bool opening) {
    int placedUnshown = opening ? kMostPlacedAheadInAFrame : 0;
    std::erase_if(mReadiedOrder, [&](const std::string& file) {
        Readied& readied = mReadied.at(file);
        const Ref<Texture>& kept = mTextures.at(file);
        Texture& texture = *kept;
        const bool held = !kept.isSoleOwner(), shown = held && !readied.heldOffScene;
        if (!readied.placed &&
            (shown || (placedUnshown < kMostPlacedAheadInAFrame && texture.isDecodedAhead() && ++placedUnshown))) {
            texture.placeAhead(pixelsPerUnit);
            if (readied.largestScale > 1) texture.placeAhead(pixelsPerUnit * readied.largestScale);
            if (readied.smallestScale < 1) texture.placeAhead(pixelsPerUnit * readied.smallestScale);
            readied.placed = true;
        }
        // One asked for ahead that nothing holds any more: what asked for it was dropped without showing.
        const bool done = (readied.placed && held) || (readied.heldOffScene && !held) || --readied.framesLeft <= 0;
        if (done) mReadied.erase(file);
        return done;
    });
}

std::vector<std::string> TextureCache::files() const {
    std::vector<std::string> files;
    for (const auto& [file, texture] : mTextures) files.push_back(file);
    return files;
}

std::size_t TextureCache::bytesAsked(float pixelsPerUnit) const {
    std::size_t bytes = 0;
    for (const std::string& file : mAsked)
        if (const auto known = mTextures.find(file); known != mTextures.end() && !known->second.isSoleOwner())
            bytes += known->second->bytesToPlace(pixelsPerUnit);
    return bytes;
}

void TextureCache::beginFrame(bool walkHeld) {
    ++mFrame;
    if (!walkHeld && !hasAsked() && mFrame % kHeldWalkFrames != 0) return;
    for (const auto& [file, texture] : mTextures)
        if (!texture.isSoleOwner()) texture->markHeld(mFrame);
}

bool TextureCache::purge(std::size_t bytes) {
    struct Unused {
        unsigned lastHeld;
        std::size_t bytes;
        std::string file;
    };
    std::vector<Unused> unused;
    for (const auto& [file, texture] : mTextures)
        if (texture.isSoleOwner() && !mReadied.contains(file))
            unused.push_back({texture->lastHeld(), texture->placedBytes(), file});
    // Of those let go of in the same frame, most often one screen's, the largest first: the fewer files to read again
    // for the same room, and a picture of a page of its own frees that page at once.
    std::ranges::sort(unused, [](const Unused& a, const Unused& b) {
        return std::tie(a.lastHeld, b.bytes, a.file) < std::tie(b.lastHeld, a.bytes, b.file);
    });
    std::size_t freed = 0;
    std::size_t count = 0;
    for (const Unused& picture : unused) {
        if (freed >= bytes) break;
        freed += picture.bytes;
        mTextures.erase(picture.file);
        ++count;
    }
    std::erase_if(mAsked, [this](const std::string& file) { return !mTextures.contains(file); });
    return count > 0;
}

void TextureCache::purgeAtFrameEnd() {
    Director::shared().atFrameEnd([] { shared().purge(); });
}

} // namespace engine
