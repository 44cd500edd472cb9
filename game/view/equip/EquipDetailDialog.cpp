/*
 * Shows one owned piece, with the piece worn in its slot on a second panel, and starts what can be
 * done with it. mPiece is the copy behind the buttons; refresh rereads it, feeds the panels and
 * sets the buttons. A button checks its conditions, then sends a command, posts a notification or
 * opens another dialog, and replies reach _onNotification, which closes the dialog or updates the
 * parts concerned. mBusy holds back many actions during the evolve movie, and mFront tells which
 * panel is showing. AwardEquipDialog is a simpler dialog with one panel and no operations on the
 * piece.
 */
#include "game/view/equip/EquipDetailDialog.h"

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/equip/EquipCommands.h"
#include "game/view/common/AlertDialog.h"
#include "game/view/equip/ChangeGemDialog.h"
#include "game/view/equip/EquipDetail.h"
#include "game/view/equip/EquipRules.h"
#include "game/view/guide/QNPlayerGuide.h"

namespace velmora {

LAYOUT_CLASS(EquipDetailDialog);
LAYOUT_CLASS(AwardEquipDialog);

namespace {

constexpr const char* kBusyTimer = "evolveMovie";
constexpr float kHoleButtonSize = 80;

constexpr std::string_view kObserved[] = {"LoadEquipage",    "EvolveEquipage",    "ResolveEquipage",
                                          "SellEquipage",    "IntensifyEquipage", "IntensifyEquipageByMoney",
                                          "ProtectEquipage", "MountGem",          "UnmountGem"};

// Read at each call, so a level gained while the dialog is open counts.
int playerLevel() {
    return UserProxy::shared().user.level;
}

void oneButtonAlert(std::string text) {
    AlertDialog::initContent(std::move(text), true);
    Framework::shared().popup("AlertDialog");
}

} // namespace

void EquipDetailDialog::bind(layout::Binder& b) {
    b.member("mEquipDetail", mEquipDetail);
    b.member("mEquipDetail2", mEquipDetail2);
    b.member("mBtnLoad", mBtnLoad);
    b.member("mBtnSell", mBtnSell).text("Sell");
    b.member("mBtnEnhance", mBtnEnhance).text("Enhance");
    b.member("mBtnRefine", mBtnRefine).text("Refine");
    b.member("mBtnRecast", mBtnRecast).text("Recast");
    b.member("mBtnEvolve", mBtnEvolve).text("Evolve");
    b.member("mBtnResolve", mBtnResolve).text("Resolve");
    b.member("mBtnProtect", mBtnProtect);
    b.member("mBtnNext", mBtnNext);
    b.member("mBtnClose", mBtnClose);
    b.member("mBtnHole", mBtnHole);
    b.member("mSellValue", mSellValue);
    b.member("mSellNode", mSellNode);
    b.member("mLock", mLock).text("Lock");
    b.member("mGuideRefine", mGuideRefine);
    b.member("mGuideEnhance", mGuideEnhance);
    b.member("mGuideEvolve", mGuideEvolve);
    b.action("onBtnLoad", &EquipDetailDialog::onBtnLoad);
    b.action("onBtnSell", &EquipDetailDialog::onBtnSell);
    b.action("onBtnProtect", &EquipDetailDialog::onBtnProtect);
    b.action("onBtnEnhance", &EquipDetailDialog::onBtnEnhance);
    b.action("onBtnRefine", &EquipDetailDialog::onBtnRefine);
    b.action("onBtnRecast", &EquipDetailDialog::onBtnRecast);
    b.action("onBtnEvolve", &EquipDetailDialog::onBtnEvolve);
    b.action("onBtnResolve", &EquipDetailDialog::onBtnResolve);
    b.action("onBtnNext", &EquipDetailDialog::onBtnNext);
    b.action("onBtnClose", &EquipDetailDialog::onBtnClose);
    b.action("onBtnHole", &EquipDetailDialog::onBtnHole);
}

void EquipDetailDialog::onLoaded() {
    // The piece itself starts in front. mRestX is taken before a slide can move the panel, and the
    // slides are measured from it.
    mFront = mEquipDetail;
    mBack = mEquipDetail2;
    mRestX = mEquipDetail->getPosition().x;
    NotificationCenter::shared().addObserver(this, kObserved, &EquipDetailDialog::_onNotification);
    QNPlayerGuide::shared().nextStep();
}

void EquipDetailDialog::_readPiece() {
    followPiece(mPiece, getUserData());
}

void EquipDetailDialog::refresh() {
    _readPiece();
    mBtnLoad->setTitle(tr("EquipLoad"));
    mBtnLoad->setTitle(tr("EquipLoad"), Button::State::Highlighted);
    mEquipDetail->setPiece(mPiece, true);
    // The gem switch and the listener must be set before the panel's refresh: the holes are drawn
    // by the first, and the refresh ends by calling the second, so _onTab already runs within it.
    mEquipDetail->canChangeGem(true);
    mEquipDetail->setTabTarget({this, &EquipDetailDialog::_onTab});
    mEquipDetail->refresh();

    const EquipInfo* worn = EquipProxy::shared().getLoadedEquip(mPiece.getType());
    // With an empty slot, or with this piece being the worn one, there is nothing to compare and
    // the next button goes for good. mNextRemoved prevents a second removal and keeps _onTab and
    // onBtnNext away from the button.
    if (!worn || worn->id == mPiece.id) {
        if (!mNextRemoved) mBtnNext->removeFromParent();
        mNextRemoved = true;
    } else {
        mEquipDetail2->setPiece(*worn, true);
        // The worn piece is here for comparison, so its holes get no buttons.
        mEquipDetail2->canChangeGem(false);
        mEquipDetail2->refresh();
    }
    mBtnLoad->setEnabled(!mPiece.equipped);
    mBtnEvolve->setEnabled(mPiece.canEvolve());
    mBtnEvolve->setVisible(mPiece.canEvolve());
    _refreshSellValue();
    mBtnHole->setVisible(false);
    mBtnHole->setEnabled(false);
    _refreshProtect();
    _refreshResolve();
    _refreshGemBtn();
    _refreshGuide();
}

void EquipDetailDialog::_refreshSellValue() {
    mSellValue->setString(gTQCommaPrint(mPiece.getSellPrize()));
}

void EquipDetailDialog::_refreshProtect() {
    const bool locked = mPiece.locked;
    const char* normal = locked ? "zhuanbei_suo_up.jpg" : "zhuanbei_kaisuo_up.jpg";
    mBtnProtect->setBackground(normal);
    mBtnProtect->setBackground(locked ? "zhuanbei_suo_down.jpg" : "zhuanbei_kaisuo_down.jpg",
                               Button::State::Highlighted);
    // The disabled state gets the normal picture too, so the lock still shows its true state when
    // the button is disabled.
    mBtnProtect->setBackground(normal, Button::State::Disabled);
    mLock->setVisible(locked);
}

void EquipDetailDialog::_refreshResolve() {
    const EquipQuality quality = mPiece.getQuality();
    // Kept in a field because the slide hides and restores the button by it.
    mCanResolve = quality == EquipQuality::Gold || quality == EquipQuality::Orange || quality == EquipQuality::Green;
    mBtnResolve->setVisible(mCanResolve);
    if (!mCanResolve) mBtnResolve->setEnabled(false);
}

void EquipDetailDialog::_refreshGemBtn() {
    // The buttons are made again at each refresh to match the piece's holes. The list is cleared
    // along with them, so it holds no pointer to a removed button.
    for (Button* button : mGemButtons) button->removeFromParent();
    mGemButtons.clear();
    // Capped by the number of positions, as kHoleButtonAt is indexed below.
    const int holes = std::min<int>(mPiece.holeCount, std::ssize(kHoleButtonAt));
    for (int i = 0; i < holes; ++i) {
        const auto button = Button::create("blank.png", {this, &EquipDetailDialog::onBtnGems});
        button->setBackground("blank.png", Button::State::Highlighted);
        button->setTitleColor({255, 255, 255});
        button->setPreferredSize({kHoleButtonSize, kHoleButtonSize});
        button->setZoomOnTouchDown(false);
        button->setPosition(kHoleButtonAt[i]);
        // The tag carries the hole's index to onBtnGems.
        button->setTag(i);
        button->setActionName("onBtnGems");
        mGemButtons.push_back(addChild(button));
    }
}

void EquipDetailDialog::_refreshGuide() {
    // The hints concern mPiece, so they need its panel in front with the affix tab up, and a
    // player above level 1.
    const bool may =
        playerLevel() > 1 && mFront == mEquipDetail && mEquipDetail->getTabType() == EquipDetailTable::Affix;
    mGuideRefine->setVisible(may && mPiece.canContinueRefine());
    mGuideEnhance->setVisible(may && mPiece.canContinueEnhance());
    mGuideEvolve->setVisible(may && mPiece.canContinueEvolve());
}

// Reached from a tab touch, from the panel's refresh and from the end of a slide. Refine, recast
// and the way to the worn piece go with the affix tab, so they are hidden and disabled on the gem
// tab.
void EquipDetailDialog::_onTab() {
    const bool affixes = mEquipDetail->getTabType() == EquipDetailTable::Affix;
    for (Button* button : {mBtnRefine, mBtnRecast}) {
        button->setVisible(affixes);
        button->setEnabled(affixes);
    }
    if (!mNextRemoved) {
        mBtnNext->setVisible(affixes);
        mBtnNext->setEnabled(affixes);
    }
    _refreshGuide();
}

void EquipDetailDialog::onBtnLoad() {
    if (mBusy) return;
    playSound("sound/snd_equipload.mp3");
    // A piece of level 30 is refused to a player of level 29 and allowed at 30.
    if (playerLevel() < mPiece.base->l) {
        showToast(tr("194"));
        return;
    }
    loadEquipage(mPiece.id);
}

void EquipDetailDialog::onBtnSell() {
    if (mBusy) return;
    playClick();
    // The first reason that applies is the one told: a piece both locked and worn gets the lock
    // message. The sale itself is not sent from here; the id is posted, and the dialog stays open
    // until SellEquipage arrives.
    if (mPiece.locked)
        showToast(tr("NCError2000003a"));
    else if (mPiece.equipped)
        showToast(tr("NoSellHaveEquip"));
    else if (mPiece.hasGem())
        showToast(tr("InlayGemCannotSell"));
    else
        post("kVCSellEquip", mPiece.id);
}

void EquipDetailDialog::onBtnProtect() {
    playClick();
    EquipProxy& bag = EquipProxy::shared();
    // The id and the wanted state are left in the proxy before the command goes out. The flag is
    // the reverse of the present one: an unlocked piece stores true and sends 1. The pictures
    // change when the ProtectEquipage reply is handled.
    bag.protectId = mPiece.id;
    bag.protectFlag = !mPiece.locked;
    protectEquipage(mPiece.id, mPiece.locked ? 0 : 1);
}

void EquipDetailDialog::onBtnEnhance() {
    if (mBusy) return;
    playClick();
    Framework::shared().popup("EquipMergeScene", mPiece);
}

void EquipDetailDialog::onBtnRefine() {
    playClick();
    const int opening = StaticGlobal::shared().open.refine;
    // The opening level itself passes: if it is 20, level 19 gets the alert and level 20 goes on.
    if (playerLevel() < opening) {
        oneButtonAlert(tr("RefineOpenLevel", opening));
        return;
    }
    if (mBusy) return;
    Framework::shared().popup("EquipRefine", mPiece);
}

void EquipDetailDialog::onBtnRecast() {
    if (mBusy) return;
    playClick();
    const int opening = StaticGlobal::shared().open.recast;
    if (playerLevel() < opening) {
        oneButtonAlert(tr("RecastOpenLevel", opening));
        return;
    }
    Framework::shared().popup("EquipRecast", mPiece);
}

void EquipDetailDialog::onBtnEvolve() {
    if (mBusy) return;
    playClick();
    const int cap = mPiece.getEvolveCap();
    // A cap of 0 sets no limit here. With a cap of 5, a piece at 5 is stopped and one at 4 goes
    // on.
    if (cap > 0 && mPiece.evolveLevel >= cap) {
        oneButtonAlert(tr("AlreadyEvolveMax"));
        return;
    }
    Framework::shared().popup("EquipEvolve", mPiece);
}

void EquipDetailDialog::onBtnResolve() {
    playClick();
    if (mPiece.locked)
        showToast(tr("NCError2000003a"));
    else if (mPiece.equipped)
        showToast(tr("NoResolveHaveEquip"));
    else if (mPiece.hasGem())
        showToast(tr("InlayGemCannotEvolve"));
    else {
        // The command is not sent yet: _resolve goes to the alert as its callback and sends it.
        AlertDialog::initContent(tr("ResolveTip"), false, {this, &EquipDetailDialog::_resolve});
        Framework::shared().popup("AlertDialog");
    }
}

void EquipDetailDialog::_resolve() {
    EquipProxy::shared().resolveId = mPiece.id;
    resolveEquipage(mPiece.id);
}

void EquipDetailDialog::onBtnGems(Button& sender) {
    const int hole = sender.getTag();
    // The same condition as in EquipDetail::onBtnChange, here for the tagged hole: a gem could go
    // in, or one is there to take out.
    if (!EquipProxy::shared().getGemChangeList(mPiece, hole).empty() || mPiece.hasGem(hole)) {
        ChangeGemDialog::msHoleIndex = hole;
        Framework::shared().popup("ChangeGemDialog", mPiece);
        return;
    }
    AlertDialog::initContent(tr("NoGemTips"), false, {this, &EquipDetailDialog::_goIdentify});
    Framework::shared().popup("AlertDialog");
}

void EquipDetailDialog::_goIdentify() {
    Framework::shared().popup("IdentifyGemDialog");
}

// The buttons that a slide hides together. mBtnResolve and mBtnNext are left out, as onBtnNext
// deals with them separately.
std::vector<Button*> EquipDetailDialog::_operationButtons() const {
    return {mBtnLoad, mBtnSell, mBtnEnhance, mBtnEvolve, mBtnRecast, mBtnRefine, mBtnClose, mBtnProtect};
}

void EquipDetailDialog::onBtnNext() {
    playClick();
    if (mBusy || mNextRemoved) return;
    EquipDetail* front = mFront;
    EquipDetail* back = mBack;
    const float y = front->getPosition().y;
    // The panel at the back is placed one width to the right, then both move left: with a rest of
    // 0 and a width of 640, the front goes from 0 to -640 and the other from 640 to 0. The
    // callback hangs on one of the two actions, so _moveComplete runs once a slide.
    back->setPosition({mRestX + kSlideWidth, y});
    front->runAction(act::sequence(act::moveTo(kSlideSeconds, {mRestX - kSlideWidth, y}),
                                   act::call({this, &EquipDetailDialog::_moveComplete})));
    back->runAction(act::moveTo(kSlideSeconds, {mRestX, y}));
    // Swapped before the move ends, so _moveComplete finds in mFront the panel that has arrived.
    mFront = back;
    mBack = front;

    // The operations act on mPiece, so they vanish for the slide and stay away while the worn
    // piece is in front.
    if (mCanResolve) mBtnResolve->setVisible(false);
    for (Button* button : _operationButtons()) button->setVisible(false);
    mBtnNext->setVisible(false);
    for (Node* node : {static_cast<Node*>(mLock), mSellNode, static_cast<Node*>(mGuideRefine),
                       static_cast<Node*>(mGuideEnhance), static_cast<Node*>(mGuideEvolve)})
        node->setVisible(false);
    for (Button* button : mGemButtons) {
        button->setVisible(false);
        button->setEnabled(false);
    }
}

void EquipDetailDialog::_moveComplete() {
    mBtnNext->setVisible(true);
    mBtnClose->setVisible(true);
    // With the worn piece in front, the next and close buttons are enough.
    if (mFront != mEquipDetail) return;
    for (Button* button : {mBtnLoad, mBtnSell, mBtnEnhance, mBtnRecast, mBtnRefine, mBtnProtect})
        button->setVisible(true);
    mBtnEvolve->setVisible(mPiece.canEvolve());
    mLock->setVisible(mPiece.locked);
    mBtnResolve->setVisible(mCanResolve);
    mSellNode->setVisible(true);
    for (Button* button : mGemButtons) {
        button->setVisible(true);
        button->setEnabled(true);
    }
    // Must come last: the loop above shows refine and recast whatever the tab, and _onTab hides
    // them again on the gem tab and sets the guides.
    _onTab();
}

void EquipDetailDialog::onBtnClose() {
    if (mBusy) return;
    Dialog::onBtnClose();
}

// The buttons answer again, and the full refresh shows the evolved piece and brings back the
// enhancement that playEvolveMovie hid.
void EquipDetailDialog::_endEvolve() {
    mBusy = false;
    refresh();
}

void EquipDetailDialog::_onNotification(const NotificationObserver& note) {
    const std::string& name = note.getName();
    if (name == "LoadEquipage" || name == "SellEquipage") {
        close();
    } else if (name == "ResolveEquipage") {
        // The dialog closes first and uses nothing of its own afterwards.
        close();
        Framework::shared().popup("RewardDialog");
    } else if (name == "EvolveEquipage") {
        _readPiece();
        const auto burst = ParticleSystem::create("shengjie02.plist");
        if (burst) {
            const Vec2 centre = VisibleRect::center();
            // Measured from the top: with a centre of 320, 480 the burst stands at 330, 640, which
            // is 320 below a top edge at 960.
            burst->setPosition({centre.x + 10, 2 * centre.y - 320});
            addChild(burst);
        }
        mEquipDetail->playEvolveMovie();
        // Holds until the timer calls _endEvolve. The guides and the price below already go by the
        // reread piece, while the panel waits for the refresh at the end.
        mBusy = true;
        scheduleOnce(kBusyTimer, kEvolveSeconds, {this, [this](float) { _endEvolve(); }});
        _refreshGuide();
        _refreshSellValue();
    } else if (name == "IntensifyEquipage" || name == "IntensifyEquipageByMoney") {
        // The panel redraws itself on both of these names, so the copy and the price are what is
        // left to do here.
        _readPiece();
        _refreshSellValue();
    } else if (name == "ProtectEquipage") {
        _readPiece();
        _refreshProtect();
        _refreshResolve();
    }
}

void AwardEquipDialog::bind(layout::Binder& b) {
    b.member("mEquipDetail", mEquipDetail);
    b.member("mCloseBtn", mCloseBtn).text("Close");
    b.action("onCloseBtnClick", &AwardEquipDialog::onBtnClose);
}

void AwardEquipDialog::refresh() {
    // Marked as not from the bag, so the panel shows the piece as given and does not look up its
    // id. Without an EquipInfo in the user data the panel keeps what it had, and its refresh does
    // nothing if that is no piece.
    if (const EquipInfo* piece = getUserData().get<EquipInfo>()) mEquipDetail->setPiece(*piece, false);
    mEquipDetail->refresh();
    // The panel remembers this, so a later redraw by its own observer does not bring the suit
    // button back.
    mEquipDetail->canShowSuit(false);
}

} // namespace velmora
