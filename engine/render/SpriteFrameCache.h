// The frames of the sheets that were loaded, by name. It holds no textures, so a purge never loses a frame.
#pragma once

#include <set>
#include <unordered_map>

#include "engine/base/Singleton.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace engine {

class SpriteFrameCache : public Singleton<SpriteFrameCache> {
public:
    // Reads a ".plist" sheet, once: its frames lie on the picture that its metadata names, or on one that a frame
    // names as its "texture". A missing or malformed one is a content error.
    void addSheet(const std::string& file);
    bool has(const std::string& name) const { return mFrames.contains(name); }
    // A missing frame is a content error, and gives the placeholder.
    SpriteFrame get(const std::string& name) const;
    // Adds the picture that a frame lies on, without reading it, to a list to ready (`TextureCache::prepare`), with
    // the largest it will be drawn; nothing for a frame that no sheet read holds, which its drawing will report.
    void addAhead(std::vector<TextureCache::Ahead>& pictures, const std::string& name, float largestScale = 1) const;

private:
    struct Entry {
        std::string picture;
        Rect rect;
    };

    std::set<std::string> mSheets;
    std::unordered_map<std::string, Entry> mFrames;
};

} // namespace engine
