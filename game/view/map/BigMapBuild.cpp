// The world map's content: its four grounds, a node and a cover for each map, the ring at the newest open map, the
// raid markers and the world bosses' lairs.
#include <fmt/format.h>

#include "engine/action/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/view/map/BigMapScene.h"
#include "game/view/map/MapRules.h"

namespace velmora {
namespace {

// From the back: the ground pictures at -3, the ground that takes taps at -2, then the covers and
// the lairs at -1. The map's nodes and the ring are added without a z of their own.
constexpr int kGroundZ = -3, kCoverZ = -1;
constexpr float kCoverScale = 2, kLairScale = 2;
constexpr Size kPointSize{65, 65};
constexpr float kNameBelow = 20, kNamePadding = 20, kNameHeight = 25, kNameScale = 0.8f;
constexpr float kNameFontSize = 24;
constexpr const char* kNameFont = "Linux Libertine.ttf";
constexpr Color kNameColor{60, 0, 90};
constexpr float kArrowY = 60, kArrowRise = 15, kArrowSeconds = 0.4f;
constexpr float kMarkerFrameSeconds = 0.2f, kGlowSeconds = 0.5f;
constexpr Vec2 kMarkerAt{50, 18};
constexpr int kGlowLow = 100;
constexpr int kTaskQualities = 5; // a task row's badge, "renwu_w_1.png" to "renwu_w_5.png"

struct Ground {
    const char* file;
    Vec2 at;
};
// Each place is the picture's lower left corner, as the sprites are anchored at {0, 0}: two
// columns from x 0 and 1000, two rows from y 0 and 256.
constexpr Ground kGrounds[] = {
    {"map_bg_1.jpg", {0, 256}}, {"map_bg_2.jpg", {1000, 256}}, {"map_bg_3.jpg", {0, 0}}, {"map_bg_4.jpg", {1000, 0}}};

Vec2 placeOf(const xmlMapInfo& map) {
    return {static_cast<float>(map.x), static_cast<float>(map.y)};
}

// The tag carries the map's number, counted from 1, and onBtnItem reads it back. A map's point and
// its name plate are both made here, so a tap on either one opens the same map.
Ref<Button> nodeButton(const std::string& image, int mapId, Callback<Button&> handler) {
    Ref<Button> button = Button::create(image, std::move(handler));
    button->setInsets(Insets{});
    button->setTag(mapId);
    button->setActionName("onBtnItem");
    return button;
}

// The frames come from the raid sheet, so raid.plist has to be added before this runs. Each caller
// gets an action of its own, since the marker and its glow both flicker.
Ref<Action> raidFlicker() {
    std::vector<std::string> frames;
    for (int i = 1; i <= 3; ++i) frames.push_back(fmt::format("raid_0_{}.png", i));
    return act::repeatForever(act::animate(kMarkerFrameSeconds, frames));
}

} // namespace

MapGround::MapGround(ScrollView& scroll, Callback<> onTap) : mScroll(&scroll), mOnTap(std::move(onTap)) {
    setContentSize(worldmap::kWorldSize);
    setSwallowsTouches(false); // the map still drags
    setTouchEnabled(true);
}

// The world is larger than the view, so lying on the ground is not enough: the scroll view must be
// offered a touch at that place as well.
bool MapGround::onTouchBegan(const Touch& touch) {
    return containsWorldPoint(touch.location) && mScroll->isOfferedTouchAt(touch.location);
}

// A drag of the map ends here too, and it must not count as a tap. Telling one tap from two is
// left to the owner, in onBtnScaleMap.
void MapGround::onTouchEnded(const Touch&) {
    if (!mScroll->isTouchMoved()) mOnTap();
}

// The map's own pictures, its sheets' and those of the header, the task panel's rows and the menu over it, each at the
// largest that the map draws it; the test of this list builds the map and says what it lacks.
std::vector<TextureCache::Ahead> BigMapScene::picturesAhead() {
    std::vector<TextureCache::Ahead> pictures;
    for (const Ground& ground : kGrounds) pictures.push_back({ground.file});
    // One sheet serves both the covers and the lairs, so it is asked for at the larger of their
    // two scales. A change to either constant carries over to this list by itself.
    pictures.push_back({"maps.png", std::max(kCoverScale, kLairScale)});
    pictures.push_back({"bindbox.png", kBindBoxScale});
    for (int quality = 1; quality <= kTaskQualities; ++quality)
        pictures.push_back({fmt::format("renwu_w_{}.png", quality)});
    for (const char* file : {"bg_52.jpg",
                             "raid.png",
                             "hookbagfull.png",
                             "circle_anim.png",
                             "map_item_blink.png",
                             "renwu_xuankuang.png",
                             "renwu_xuankuang_ok.png",
                             "renwu_xuanzhong.jpg",
                             "btn_point.png",
                             "btn_point_d.png",
                             "btn_point_u.png",
                             "daditu_wenzi_bg.png",
                             "xinshou_jiantou01.png",
                             "icon_map_daily.png",
                             "icon_map_firstcharge.png",
                             "icon_map_hero.png",
                             "icon_map_hook.png",
                             "icon_map_opentest.png",
                             "icon_map_show.png",
                             "icon_map_special.png",
                             "icon_map_worldboss.png",
                             "renwu_zhankai.png",
                             "renwu_zhengchang.jpg",
                             "xinxi_tishi01.png",
                             "icon_tab_equip.png",
                             "icon_tab_home.png",
                             "icon_tab_more.png",
                             "icon_tab_pve.png",
                             "icon_tab_pvp.png",
                             "icon_tab_shop.png",
                             "ui_tab_bar.png",
                             "ui_glow.png",
                             "ui_header.png",
                             "ui_pill.png",
                             "ui_portrait_frame.png",
                             "ui_slot.png",
                             "ui_dialog.png",
                             "icon_coin.png",
                             "icon_energy.png",
                             "icon_header_shop.png",
                             "icon_money.png",
                             "icon_vip_crown.png",
                             "power.png",
                             "progress_energy.png",
                             "progress_energy_trough.png",
                             "btn_plus.png",
                             "blank.png",
                             "btn_close.png",
                             "btn_close_down.png",
                             "btn_close_off.png",
                             "btn_primary.png",
                             "btn_primary_down.png",
                             "btn_primary_off.png",
                             "btn_round.png",
                             "btn_round_down.png",
                             "btn_round_off.png",
                             "btn_secondary.png",
                             "btn_secondary_down.png",
                             "btn_secondary_off.png"})
        pictures.push_back({file});
    // This entry depends on the player's avatar at the time of the call, so the list is to be
    // asked for once the user's data is there.
    pictures.push_back({UserProxy::getAvatarUrl(UserProxy::shared().user.avatar)});
    return pictures;
}

// Has to run before _buildNodes: it creates the ring that _focus moves and that _buildNodes sets
// pulsing, and it adds the sheet that the cover frames are taken from.
void BigMapScene::_buildBackground(Node& map) {
    mRing = map.addChild(Sprite::create("map_item_blink.png"));
    for (const Ground& ground : kGrounds) {
        const Ref<Sprite> picture = Sprite::create(ground.file);
        picture->setAnchorPoint({0, 0});
        picture->setPosition(ground.at);
        map.addChild(picture, kGroundZ);
    }
    // The map and the scroll view get their full size here, before _focus clamps an offset to it.
    map.setContentSize(worldmap::kWorldSize);
    mScroll->setContainerSize(worldmap::kWorldSize);
    SpriteFrameCache::shared().addSheet("maps.plist");

    const Ref<MapGround> ground = make<MapGround>(*mScroll, Callback<>{this, &BigMapScene::onBtnScaleMap});
    mGround = map.addChild(ground, kGroundZ + 1);
    const bool free = !UserProxy::shared().inLesson(); // a lesson holds the map still
    mGround->setTouchEnabled(free);
    mScroll->setDraggable(free);
}

// Indices count from 0 and map numbers from 1. With unlocked at 3, the indices 0 to 2 are open,
// which are maps 1 to 3; map 4 and those after it lie under their covers, and the arrow belongs to
// index 2, map 3.
void BigMapScene::_buildNodes(Node& map, int unlocked) {
    StaticDungeon& tables = StaticDungeon::shared();
    const int count = tables.getMapSize();
    const std::optional<int> focus = worldmap::focusIndex(unlocked, count);
    // Both lists hold plain pointers to nodes that the map keeps alive. Clearing them forgets the
    // nodes but does not take them off the map, which is why the build runs once for a scene.
    mNodeButtons.clear();
    mNodeHolders.clear();
    mArrowHost = nullptr;
    for (int i = 0; i < count; ++i) {
        const int mapId = i + 1;
        const xmlMapInfo& record = tables.getMapInfo(mapId);
        const Vec2 at = placeOf(record);
        const bool open = i < unlocked;
        std::optional<Size> cover;
        // The first map has no cover, so its size stays empty and the placing helpers are told so.
        // Every later map gets a cover sprite, merely hidden when the map is open, because its
        // size is needed for placing the node either way.
        if (i >= 1) {
            // The number has two digits: map 2 takes "map02.png".
            const Ref<Sprite> clouds = Sprite::createWithFrame(fmt::format("map{:02d}.png", mapId));
            clouds->setPosition(at);
            clouds->setScale(kCoverScale);
            clouds->setVisible(!open);
            // This is the sprite's content size; kCoverScale is not multiplied in here.
            cover = clouds->getContentSize();
            map.addChild(clouds, kCoverZ);
        }
        // An empty focus equals no index, so then neither the ring nor the view is moved.
        if (focus == i) _focus(i, at, cover);

        const Ref<Node> holder = Node::create();
        holder->setUserData(mapId);
        holder->setPosition(worldmap::nodePosition(at, cover));
        mNodeHolders.push_back(map.addChild(holder));

        const Callback<Button&> tapped{this, &BigMapScene::onBtnItem};
        Button* point = holder->addChild(nodeButton("btn_point.png", mapId, tapped));
        point->setBackground("btn_point_d.png", Button::State::Highlighted);
        point->setBackground("btn_point_u.png", Button::State::Disabled);
        point->setPreferredSize(kPointSize);
        point->setScrollView(mScroll);

        Button* name = holder->addChild(nodeButton("daditu_wenzi_bg.png", mapId, tapped));
        const std::string title = fmt::format("{}. {}", mapId, DungeonsProxy::getNodeName(mapId));
        // This label is made only to measure the title and is then dropped. A title 100 wide gives
        // a plate of 120 by 25, which the scale of 0.8 draws at 96 by 20.
        const float titleWidth = Label::create(title, kNameFont, kNameFontSize)->getContentSize().width;
        name->setPreferredSize({titleWidth + kNamePadding, kNameHeight});
        name->setTitle(title);
        name->setTitleFontSize(kNameFontSize);
        name->setTitleColor(kNameColor);
        name->setZoomOnTouchDown(false);
        name->setScale(kNameScale);
        // Half the point's height and the gap: -32.5 - 20 puts the plate at -52.5 from the
        // holder's origin.
        name->setPositionY(-kPointSize.height / 2 - kNameBelow);
        name->setScrollView(mScroll);

        for (Button* button : {point, name}) {
            if (open) {
                // Only open maps enter this list. _onTaskContentExpand enables everything in it
                // when the task panel closes, so a closed map's button in here would come alive.
                mNodeButtons.push_back(button);
            } else {
                button->setVisible(false);
                button->setEnabled(false);
            }
        }
        // The arrow points at the newest open map; once the last is done there is none.
        if (i == unlocked - 1) {
            // The host is noted even when the arrow has to wait. During the first lesson, or while
            // it is still to come, no arrow is drawn here; _onNewLesson adds it to this host when
            // a lesson finishes.
            mArrowHost = holder.get();
            const UserProxy& user = UserProxy::shared();
            if (!user.canLesson(LessonId::kFirstTower) && !user.inLesson()) _refreshArrow();
        }
    }
    // The two steps of no length undo the end of the last round, when the ring was large and faded
    // out. It then grows from 0.1 to 1.2 in one second, and on to 2 while it fades in another 0.8.
    mRing->runAction(act::repeatForever(act::sequence(act::scaleTo(0, 0.1f), act::fadeIn(0), act::scaleTo(1.0f, 1.2f),
                                                      act::spawn(act::scaleTo(0.8f, 2.0f), act::fadeOut(0.8f)))));
}

// The ring marks the map, and the view turns to it unless the player left the map elsewhere.
void BigMapScene::_focus(int index, Vec2 at, std::optional<Size> cover) {
    mRing->setPosition(worldmap::ringPosition(at, cover));
    Vec2 offset = worldmap::focusOffset(at, index == 0 ? std::nullopt : cover);
    // A pair of -1 means that no place was stored. onCleanup stores one when the player leaves,
    // and _checkNewMap resets it before the build, so that a newly opened map gets the view
    // instead.
    int cachedX = -1, cachedY = -1;
    DungeonsProxy::shared().getCacheMapPoint(cachedX, cachedY);
    if (cachedX != -1 && cachedY != -1) offset = {static_cast<float>(cachedX), static_cast<float>(cachedY)};
    mScroll->setContentOffset(mScroll->clampOffset(offset)); // a taller view than the bounds allow for stays filled
}

void BigMapScene::_refreshArrow() {
    // There is no host when no map on the screen is the newest open one. With 10 maps and unlocked
    // at 11, index 10 would be wanted, but the loop ends at 9.
    if (!mArrowHost) return;
    const Ref<Sprite> arrow = Sprite::create("xinshou_jiantou01.png");
    arrow->setPositionY(kArrowY);
    // The two moves cancel out, so the arrow swings between y 60 and 75 and does not drift however
    // long it runs.
    arrow->runAction(act::repeatForever(
        act::sequence(act::moveBy(kArrowSeconds, {0, kArrowRise}), act::moveBy(kArrowSeconds, {0, -kArrowRise}))));
    mArrowHost->addChild(arrow);
}

// Runs once in the build and again whenever the raid list arrives, so it replaces its own markers
// instead of adding to them. It works on mNodeHolders and therefore has to follow _buildNodes.
void BigMapScene::_refreshRaidBoss() {
    SpriteFrameCache::shared().addSheet("raid.plist");
    const int unlocked = worldmap::unlockedMaps(DungeonsProxy::shared().dungeonMax);
    for (int i = 0; i < static_cast<int>(mNodeHolders.size()); ++i) {
        Node& holder = *mNodeHolders[i];
        // The old pair goes before the check below, so a map whose raid is over loses its marker.
        // The tags are the base plus the index: 105 and 305 for index 4.
        holder.removeChildByTag(kRaidTag + i);
        holder.removeChildByTag(kRaidGlowTag + i);
        if (i >= unlocked || !DungeonsProxy::shared().getRaidBossByNode(i + 1)) continue;

        const Ref<Sprite> marker = Sprite::createWithFrame("raid_0_1.png");
        marker->setPosition(kMarkerAt);
        marker->runAction(raidFlicker());
        holder.addChild(marker, {}, kRaidTag + i);

        // A second copy lies exactly over the marker and is added to its colours. It runs the same
        // frames from the same moment, while its opacity swings between 100 and 255, so the marker
        // seems to pulse.
        const Ref<Sprite> glow = Sprite::createWithFrame("raid_0_1.png");
        glow->setPosition(kMarkerAt);
        glow->setAdditive(true);
        glow->setOpacity(kGlowLow);
        glow->runAction(raidFlicker());
        glow->runAction(
            act::repeatForever(act::sequence(act::fadeTo(kGlowSeconds, 255), act::fadeTo(kGlowSeconds, kGlowLow))));
        holder.addChild(glow, {}, kRaidGlowTag + i);
    }
}

// Adds the lairs without taking earlier ones off, so it belongs to the single build. It relies on
// the sheet that _buildBackground added.
void BigMapScene::_refreshWorldBoss() {
    StaticDungeon& tables = StaticDungeon::shared();
    for (int id = 1; id <= tables.getBossMapSize(); ++id) {
        // The 1 before the two digits keeps lairs apart from covers: lair 3 is "map103.png", while
        // the cover of map 3 is "map03.png".
        const Ref<Sprite> lair = Sprite::createWithFrame(fmt::format("map1{:02d}.png", id));
        lair->setPosition(placeOf(tables.getBossMapInfo(id)));
        lair->setScale(kLairScale);
        mScroll->getContainer()->addChild(lair, kCoverZ);
    }
}

} // namespace velmora
