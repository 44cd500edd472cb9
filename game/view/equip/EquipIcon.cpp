/*
 * Draws one piece of equipment into the nodes of a layout and opens a detail dialog on a tap.
 * setInfo() is the centre: it copies the piece, looks up its template record and rebuilds the
 * picture, frame, evolve effect and sockets, plus the enhancement bar if asked, so one icon can be
 * reused for piece after piece. Taps and the evolve movie work from that copy, so without a piece
 * no dialog opens and no movie runs. The functions for frame, tier, effect and picture take all
 * they need as arguments and also work without an icon.
 */
#include "game/view/equip/EquipIcon.h"

#include "engine/action/Actions.h"
#include "engine/base/World.h"
#include "engine/layout/Layout.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/data/tables/StaticItem.h"

namespace velmora {

LAYOUT_CLASS(EquipIcon);

namespace {

constexpr const char* kSocket = "xiangqian_b_hole.png";
constexpr const char* kSparkle = "fight_light.png";
constexpr float kMovieDelay = 0.3f, kMovieFade = 2;
constexpr int kSparkles = 10;

} // namespace

// Affixes matter for White alone, where they turn the frame blue. A quality without a case of its
// own gets the white frame.
const char* equipFramePicture(EquipQuality quality, bool hasAffix) {
    switch (quality) {
    case EquipQuality::White: return hasAffix ? "equip_bg_blue.jpg" : "equip_bg_white.jpg";
    case EquipQuality::Yellow: return "equip_bg_yellow.jpg";
    case EquipQuality::Gold: return "equip_bg_gold.jpg";
    case EquipQuality::Orange: return "equip_bg_orange.jpg";
    case EquipQuality::Green: return "equip_bg_green.jpg";
    case EquipQuality::Purple: return "equip_bg_purple.jpg";
    default: return "equip_bg_white.jpg";
    }
}

namespace {

// The frames are numbered from 1.
Ref<Sprite> auraOf(std::string_view frameFormat, int frames) {
    std::vector<std::string> names;
    for (int i = 1; i <= frames; ++i) names.push_back(formatText(frameFormat, i));
    // The first name is read here before the list is moved into the animation below, and it needs
    // at least one frame to exist.
    auto aura = Sprite::createWithFrame(names.front());
    aura->setScale(3.8f);
    aura->setAdditive(true);
    aura->runAction(act::repeatForever(act::animate(0.1f, std::move(names))));
    return aura;
}

} // namespace

// Green reaches tier 1 at levels 3 and 4, tier 2 at 5 and 6, and tier 3 from 7 on. For the other
// qualities a level outside 1 to 3 gives 0.
int evolveTier(EquipQuality quality, int evolveLevel) {
    if (quality == EquipQuality::Green) return evolveLevel >= 7 ? 3 : evolveLevel >= 5 ? 2 : evolveLevel >= 3 ? 1 : 0;
    return evolveLevel >= 1 && evolveLevel <= 3 ? evolveLevel : 0;
}

void addEvolveEffect(int tier, Node& upper, Node& lower) {
    // Emptying comes before the tier is looked at, so tier 0 also removes the effect of the piece
    // shown before.
    upper.removeAllChildren();
    lower.removeAllChildren();
    if (tier == 1) {
        const auto motes = ParticleSystem::create("ef_evolve_02.plist");
        if (!motes) return;
        motes->setScale(1.8f);
        lower.addChild(motes);
        return;
    }
    if (tier != 2 && tier != 3) return;
    // The sheet has to be in the cache before auraOf asks for its frames by name. Tier 1 has
    // returned by now, as its motes come from a particle file.
    SpriteFrameCache::shared().addSheet("ef_evolve.plist");
    if (tier == 2) {
        const auto aura = auraOf("evolve_3_%02d.png", 20);
        aura->setPositionY(10);
        lower.addChild(aura);
    } else {
        upper.addChild(auraOf("evolve_4_%02d.png", 12));
    }
}

Ref<Sprite> makeEquipPicture(const xmlEquipInfo& record, const Node& holder) {
    auto picture = Sprite::create(record.i + ".png");
    const Size size = picture->getContentSize(), room = holder.getContentSize();
    // Each axis is scaled on its own, so the picture fills the holder even if its proportions
    // differ: 190 x 380 in a holder of 380 x 380 gets scales 2 and 1. The test avoids a division
    // by zero for an empty picture.
    if (size.width > 0 && size.height > 0) {
        picture->setScaleX(room.width / size.width);
        picture->setScaleY(room.height / size.height);
    }
    picture->setPosition(room.center());
    return picture;
}

Ref<EquipIcon> EquipIcon::create(const Node*) {
    return layout::load("EquipIcon").as<EquipIcon>();
}

void EquipIcon::bind(layout::Binder& b) {
    b.member("mBg", mBg);
    b.member("mNodeIcon", mNodeIcon);
    b.member("mBtnClick", mBtnClick);
    b.member("mNodeStar", mNodeStar);
    b.member("mLevel", mLevel);
    b.member("mStarBg", mStarBg);
    b.member("mLevelBg", mLevelBg);
    b.member("mNodeEvolveEffect", mNodeEvolveEffect);
    b.member("mNodeEvolveEffect1", mNodeEvolveEffect1);
    b.action("onBtnClick", &EquipIcon::onBtnClick);
}

void EquipIcon::setInfo(const EquipInfo* piece, bool showEnhance, EquipDetailType detail, EquipIconGemShowType gems) {
    // Set before the null check, so a call without a piece still updates whether the icon can be
    // tapped.
    mBtnClick->setEnabled(!getUserData().isEmpty());
    mDetailType = detail;
    if (!piece) return; // the drawing stays
    mPiece = *piece;
    mTemplateId = piece->templateId;
    const xmlEquipInfo& record = StaticItem::shared().getEquipInfo(mTemplateId);
    mQuality = record.q;

    mBg->setPosition(kFrameAt);
    // This also takes off what playEvolveMovie leaves behind, since the faded picture and the
    // sparkles are hidden but not removed. mPicture pointed into this node, so it is set anew at
    // once.
    mNodeIcon->removeAllChildren();
    mPicture = mNodeIcon->addChild(makeEquipPicture(record, *mNodeIcon));
    mBg->setTexture(equipFramePicture(mQuality, !piece->affixes.empty()));

    mNodeStar->removeAllChildren();
    if (showEnhance) _drawEnhancement(*piece, record);
    addEvolveEffect(evolveTier(mQuality, piece->evolveLevel), *mNodeEvolveEffect, *mNodeEvolveEffect1);
    _drawSockets(*piece, gems);
}

void EquipIcon::_drawEnhancement(const EquipInfo& piece, const xmlEquipInfo& record) {
    const auto bar = ProgressBar::create(piece.enhanceLevel == kMaxEnhanceLevel ? "img_16.png" : "img_13.png");
    bar->setAnchorPoint({0, 0.5f});
    // Each level fills a tenth of the bar, so level 7 gives 70 percent.
    bar->setPercentage(static_cast<float>(piece.enhanceLevel) * 10);
    const auto ground = Sprite::create("img_14.png");
    ground->setAnchorPoint({0, 0.5f});
    // The ground is added before the bar so that the bar is drawn over it.
    mNodeStar->addChild(ground);
    mNodeStar->addChild(bar);
    const bool enhanced = piece.enhanceLevel > 0;
    mStarBg->setVisible(enhanced);
    mNodeStar->setVisible(enhanced);
    const bool showsLevel = mQuality != EquipQuality::Green; // suits show no level
    mLevel->setVisible(showsLevel);
    mLevelBg->setVisible(showsLevel);
    if (showsLevel) mLevel->setString(formatText("LV. %d", record.l));
}

void EquipIcon::_drawSockets(const EquipInfo& piece, EquipIconGemShowType gems) {
    // Sockets hang directly on the icon beside its layout nodes, so they are removed one by one
    // through their pointers. The exchange clears each entry, and a hole that is not drawn this
    // time stays null for getSocket.
    for (Node*& socket : mSockets)
        if (Node* old = std::exchange(socket, nullptr)) old->removeFromParent();
    if (gems == EquipIconGemShowType::None) return;
    // The limit is the smaller of the piece's hole count and the four places in kHoleAt. Skipped
    // holes keep their number: if only hole 2 is filled, its gem still stands at kHoleAt[2].
    for (int hole = 0; hole < std::min<int>(piece.holeCount, std::ssize(kHoleAt)); ++hole) {
        const bool filled = piece.hasGem(hole);
        if (!filled && gems != EquipIconGemShowType::All) continue;
        const auto socket = Node::create();
        socket->addChild(Sprite::create(kSocket));
        if (filled) socket->addChild(Sprite::create(xmlPropInfo::getIcon(piece.getGem(hole))));
        socket->setPosition(kHoleAt[hole]);
        mSockets[hole] = addChild(socket);
    }
}

void EquipIcon::setInfoByHookPackage(HookBagType bag, int index) {
    mBagType = bag;
    mBagIndex = index;
    const auto& pieces = HookProxy::shared().getEquips(bag);
    // An index outside the bag becomes a null piece: with 5 pieces, index 5 leaves the drawing as
    // it was.
    const EquipInfo* piece = index >= 0 && index < std::ssize(pieces) ? &pieces[index] : nullptr;
    setInfo(piece, false, EquipDetailType::HookBag, EquipIconGemShowType::Filled);
}

// Holds until the next setInfo, which sets the button from the user data again, so call this
// afterwards.
void EquipIcon::setTouch(bool touch) {
    mBtnClick->setEnabled(touch);
}

void EquipIcon::setBtnPriority(int priority) {
    mBtnClick->setTouchPriority(priority);
}

// Fades the picture into a fresh one of the same template: both wait 0.3 seconds, then cross over
// 2 seconds. Sparkles follow one after another.
void EquipIcon::playEvolveMovie() {
    if (!mPiece || !mPicture) return;
    const xmlEquipInfo& record = StaticItem::shared().getEquipInfo(mTemplateId);
    Sprite* next = mNodeIcon->addChild(makeEquipPicture(record, *mNodeIcon));
    next->setVisible(false);
    mPicture->runAction(act::sequence(act::delay(kMovieDelay), act::fadeOut(kMovieFade)));
    next->runAction(act::sequence(act::delay(kMovieDelay), act::show(), act::fadeIn(kMovieFade)));
    World& world = World::shared();
    for (int i = 0; i < kSparkles; ++i) {
        const auto sparkle = Sprite::create(kSparkle);
        sparkle->setAdditive(true);
        sparkle->setVisible(false);
        const float x = 80 + static_cast<float>(world.randomBelow(280)),
                    y = 80 + static_cast<float>(world.randomBelow(280));
        sparkle->setPosition({x, y});
        sparkle->runAction(act::rotateBy(3, 360));
        // The first sparkle shows at 2.3 seconds, just as the fade ends, and the tenth at 2.3 + 9
        // * 0.3 = 5. Each grows for half a second and shrinks for another half, so the last is
        // gone at 6 seconds, the length of EquipDetailDialog::kEvolveSeconds.
        sparkle->runAction(act::sequence(act::delay(2.3f + 0.3f * static_cast<float>(i)), act::show(),
                                         act::scaleTo(0, 0), act::scaleTo(0.5f, 0.5f), act::scaleTo(0.5f, 0),
                                         act::hide()));
        mNodeIcon->addChild(sparkle);
    }
    // The new picture takes over, so another movie would fade out the one now on show.
    mPicture = next;
}

void EquipIcon::onBtnClick() {
    playClick();
    switch (mDetailType) {
    case EquipDetailType::Info:
    case EquipDetailType::HookBag:
        // The copy: a sync may have replaced the bag under the icon, and its index would then name another piece.
        if (mPiece) Framework::shared().popup("AwardEquipDialog", *mPiece);
        break;
    default:
        if (mPiece) Framework::shared().popup("EquipDetailDialog", *mPiece);
    }
}

} // namespace velmora
