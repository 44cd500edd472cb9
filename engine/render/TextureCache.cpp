#include "engine/render/TextureCache.h"

#include <sstream>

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

} // namespace

Ref<Texture> TextureCache::get(const std::string& file) {
    if (Ref<Texture> texture = find(file)) return texture;
    log::contentError("picture \"{}\" is missing or unreadable", file);
    return placeholder();
}

Ref<Texture> TextureCache::find(const std::string& file) {
    if (file.starts_with('/')) return findDownloaded(file);
    if (const auto known = mTextures.find(file); known != mTextures.end()) return known->second;
    std::string bytes = Files::shared().read(file).value_or("");
    const auto pixels = Image::measure(bytes);
    if (!pixels) return nullptr;
    const auto texture = make<Texture>(file, *pixels, densityOf(file));
    texture->decodeAhead(Decoder::shared().decode(std::move(bytes)));
    mAsked.push_back(file);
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
    for (const std::string& file : std::exchange(mAsked, {}))
        if (const auto known = mTextures.find(file); known != mTextures.end() && !known->second.isSoleOwner())
            known->second->placeAhead(pixelsPerUnit);
}

void TextureCache::purge() {
    std::erase_if(mTextures, [](const auto& entry) { return entry.second.isSoleOwner(); });
    std::erase_if(mAsked, [this](const std::string& file) { return !mTextures.contains(file); });
}

void TextureCache::purgeAtFrameEnd() {
    Director::shared().atFrameEnd([] { shared().purge(); });
}

} // namespace engine
