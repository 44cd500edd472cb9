/*
 * Turns sheet files into a table from frame name to picture path and rectangle, and asks the
 * TextureCache for the picture each time a frame is fetched. addSheet fills the table, while get
 * and addAhead read it, so a sheet must be added before its frames are asked for. A frame that
 * cannot be served is logged and replaced by the placeholder.
 */
#include "engine/render/SpriteFrameCache.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/render/Plist.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

std::optional<Rect> parseRect(const std::string& text) {
    int x = 0, y = 0, width = 0, height = 0;
    // At most five characters are read per number, so none can overflow an int: "{{2,4},{30,20}}"
    // gives x 2, y 4, width 30 and height 20.
    if (std::sscanf(text.c_str(), " { {%5d ,%5d } , {%5d ,%5d", &x, &y, &width, &height) != 4) return std::nullopt;
    if (std::min({x, y, width, height}) < 0) return std::nullopt;
    return Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
}

} // namespace

void SpriteFrameCache::addSheet(const std::string& file) {
    if (mSheets.contains(file)) return;
    const auto sheet = Plist::read(file);
    if (!sheet) return;
    const std::string& picture = (*sheet)["metadata"]["textureFileName"].text();
    if (picture.empty()) return log::contentError("sheet \"{}\" names no picture", file);

    // Entered only once the sheet has been read and names its picture, so one that failed is tried
    // again at the next call.
    mSheets.insert(file);
    // A frame may lie on a picture of its own, which is read only once the frame is drawn.
    for (const Plist& frame : (*sheet)["frames"].entries()) {
        const std::string& own = frame["texture"].text();
        // A name that an earlier sheet also used now means this sheet's frame.
        if (const auto rect = parseRect(frame["frame"].text()))
            mFrames[frame.key()] = {Plist::besideFile(file, own.empty() ? picture : own), *rect};
        else
            log::contentError("sheet \"{}\": frame \"{}\" has no rectangle", file, frame.key());
    }
}

void SpriteFrameCache::addAhead(std::vector<TextureCache::Ahead>& pictures, const std::string& name,
                                float largestScale) const {
    if (const auto found = mFrames.find(name); found != mFrames.end())
        pictures.push_back({found->second.picture, largestScale});
}

SpriteFrame SpriteFrameCache::get(const std::string& name) const {
    TextureCache& textures = TextureCache::shared();
    if (const auto found = mFrames.find(name); found == mFrames.end()) {
        log::contentError("frame \"{}\" is missing", name);
    } else {
        const auto& [picture, rect] = found->second;
        const Ref<Texture> texture = textures.get(picture);
        // parseRect lets no negative value through, so the far corner is the one to check.
        if (SpriteFrame::whole(texture).rect.contains({rect.right(), rect.top()})) return {texture, rect};
        log::contentError("frame \"{}\" lies outside \"{}\"", name, picture);
    }
    return SpriteFrame::whole(textures.placeholder());
}

} // namespace engine
