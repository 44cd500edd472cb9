// The pictures in use, by file name.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureCache : public Singleton<TextureCache> {
public:
    // Never null: a missing or unreadable picture is a content error, and gives the placeholder.
    Ref<Texture> get(const std::string& file);
    // Null, and no error, for a missing or unreadable picture. A downloaded file, named by its absolute
    // path, is checked whole and read anew once it has changed.
    Ref<Texture> find(const std::string& file);
    Ref<Texture> placeholder();

    // Places the pictures asked for since the last call that something still holds, so that the frame that first
    // shows one (an effect that plays later, a face that appears) does not pay for it: a screen's pictures are all
    // asked for as it opens, and so placed in its first frame, in the order they were asked for.
    void placeAsked(float pixelsPerUnit);
    // Places again what the pictures in use, or readied, had on pages since dropped.
    void placeDropped();
    // Whether pictures were asked for since the last placing: a screen, or something new in one, is opening.
    bool hasAsked() const { return !mAsked.empty(); }
    // What placing them at that many pixels per unit will add to the texture memory.
    std::size_t bytesAsked(float pixelsPerUnit) const;

    // A picture that a screen about to open will draw, and the largest and the smallest it will draw it, as shares of
    // its natural size (a figure that swells as it strikes, a prize that shrinks away as it flies to the bag).
    struct Ahead {
        std::string file;
        float largestScale = 1, smallestScale = 1;
    };
    // Readies what a screen will draw before it exists, so that its first frame pays for none of it: the pictures
    // decode from now on, and each frame in which no screen opens places those whose pixels are ready, at their
    // natural size, at the largest and at the smallest. A picture that a screen has asked for meanwhile is placed in
    // that frame whatever it waits for. Each is held until a node holds it, or for `kHeldAheadFrames` at most; the
    // decoded pixels count in the decoder's budget.
    void prepare(const std::vector<Ahead>& pictures);
    static constexpr int kHeldAheadFrames = 600;
    // Whether it is readied and not yet placed.
    bool isPreparing(const std::string& file) const;
    // While one lives, the pictures asked for are readied as by `prepare` rather than placed in this frame: a screen
    // built off the scene ahead of its showing holds them, and they are placed once decoded, in frames that open
    // nothing. One that it shows before is placed as it is drawn.
    class AskingAhead {
    public:
        AskingAhead() { ++shared().mAskingAhead; }
        ~AskingAhead() { --shared().mAskingAhead; }
        AskingAhead(const AskingAhead&) = delete;
        AskingAhead& operator=(const AskingAhead&) = delete;
    };
    // Counts a frame. What is drawn notes the frame as it is drawn (`Texture::markHeld`); a picture held but not drawn
    // (a button's pressed look, a page of a tab not chosen) is as much a part of its screen, and the whole cache is
    // walked for it only where the order can change: in a frame that places new pictures (a screen opens, and the one
    // left is let go of), before a purge, and every `kHeldWalkFrames` between, so that a screen shown again from the
    // cache has its hidden pictures noted within half a second. A walk in every frame costs every frame.
    void beginFrame(bool walkHeld);
    unsigned frame() const { return mFrame; }
    static constexpr unsigned kHeldWalkFrames = 30;
    // Frees the textures that nothing uses, those that nothing has held for longest first, until their placed levels
    // add up to `bytes` or all are gone; whether there were any.
    bool purge(std::size_t bytes = SIZE_MAX);
    // The same, once the nodes removed in this frame are gone.
    void purgeAtFrameEnd();
    std::size_t count() const { return mTextures.size(); }
    // Whether the picture has been asked for, and not let go since.
    bool has(const std::string& file) const { return mTextures.contains(file); }
    // Of the pictures asked for and not let go.
    std::vector<std::string> files() const;

private:
    Ref<Texture> findDownloaded(const std::string& file);
    Ref<Texture> findPackaged(const std::string& file);
    void placeReadied(float pixelsPerUnit, bool opening);
    int densityOf(const std::string& file);

    std::unordered_map<std::string, Ref<Texture>> mTextures;
    unsigned mFrame = 0; // counted by `beginFrame`
    std::vector<std::string> mAsked;
    struct Readied {
        float largestScale = 1, smallestScale = 1;
        bool placed = false;
        bool heldOffScene = false; // by a screen built ahead, which does not show it yet
        int framesLeft = kHeldAheadFrames;
    };
    void ready(const std::string& file, float largestScale, float smallestScale, bool heldOffScene);
    int mAskingAhead = 0;
    std::unordered_map<std::string, Readied> mReadied; // by file, kept from a purge while held
    // The order in which they were readied, which places a screen's pictures on the same pages as its list groups
    // them, rather than spread over all the pages by their names.
    std::vector<std::string> mReadiedOrder;
    Ref<Texture> mPlaceholder;
    std::optional<std::set<std::string>> mDenseFiles;
};

} // namespace engine
