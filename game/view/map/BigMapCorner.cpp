// The world map's column of reward buttons at the top left: first recharge and open test each under a turning ring,
// account binding under a box that shakes now and then. A reward once taken leaves the column, and those below rise.
#include <fmt/format.h>

#include "engine/action/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "game/data/player/user/UserProxy.h"
#include "game/view/map/BigMapScene.h"
#include "game/view/map/MapRules.h"

namespace velmora {
namespace {

constexpr float kFrameSeconds = 0.2f, kBoxPause = 1.0f;
constexpr int kRingFrames = 9, kBoxFrames = 13;

Ref<Node> loopOn(Node& node, const std::string& sheet, const std::string& pattern, int frames, float pause) {
    SpriteFrameCache::shared().addSheet(sheet);
    std::vector<std::string> names;
    for (int i = 1; i <= frames; ++i) names.push_back(fmt::vformat(pattern, fmt::make_format_args(i)));
    const Ref<Sprite> sprite = Sprite::createWithFrame(names.front());
    sprite->runAction(
        act::repeatForever(act::sequence(act::animate(kFrameSeconds, names), pause > 0 ? act::delay(pause) : nullptr)));
    node.addChild(sprite);
    return sprite;
}

void takeOff(Ref<Node>& animation) {
    if (!animation) return;
    animation->stopAllActions();
    animation->removeFromParent();
    animation = nullptr;
}

// A reward that is still on offer keeps its node, with one ring.
void offer(Node& node, Ref<Node>& ring, bool taken) {
    if (taken) {
        node.setVisible(false);
        takeOff(ring);
        return;
    }
    if (!ring) ring = loopOn(node, "circle_anim.plist", "circle_anim_{:02d}.png", kRingFrames, 0);
    node.setVisible(true);
}

} // namespace

void BigMapScene::_refreshCornerBtn() {
    const UserProxy& user = UserProxy::shared();
    offer(*mFirstChargeNode, mFirstChargeRing, user.firstRecharge);
    offer(*mOpenTestNode, mOpenTestRing, user.betaRewardState);

    // The box stays for as long as the account is unbound, however often the column is redrawn.
    if (user.user.bindTimes < 1) {
        if (!mBindBoxAnim) {
            mBindBoxAnim = loopOn(*mBindBoxNode, "bindbox.plist", "bindbox{:02d}.png", kBoxFrames, kBoxPause);
            mBindBoxAnim->setScale(kBindBoxScale);
        }
        mBindBoxNode->setVisible(true);
        mBtnBindBox->setEnabled(true);
    } else {
        mBindBoxNode->setVisible(false);
        mBtnBindBox->setEnabled(false);
        takeOff(mBindBoxAnim);
    }

    const auto column =
        worldmap::stackCorners(mFirstChargeNode->getPosition().y, user.firstRecharge, user.betaRewardState);
    mOpenTestNode->setPositionY(column.openTestY);
    mBindBoxNode->setPositionY(column.bindBoxY);
}

} // namespace velmora
