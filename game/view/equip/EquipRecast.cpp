/*
 * Rolls new affixes for a piece and shows them beside the present ones until they are saved or
 * given up. The rolled affixes are read from recastAffixes in the shared EquipProxy, while
 * mPending tells whether there is an offer to save; saving and cancelling clear both together. The
 * handlers only send commands, and their answers set the state in _onNotification and redraw
 * through refresh. While an offer is pending, locking and closing ask first, and so does another
 * recast unless the player has turned that question off.
 */
#include "game/view/equip/EquipRecast.h"

#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/storage/Settings.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/Checks.h"
#include "game/net/equip/EquipGrowthCommands.h"
#include "game/view/common/AlertCheckDialog.h"
#include "game/view/common/AlertDialog.h"
#include "game/view/common/HelpDialog.h"
#include "game/view/equip/EquipIcon.h"
#include "game/view/equip/EquipRules.h"

namespace velmora {

LAYOUT_CLASS(EquipRecast);

namespace {

constexpr const char* kFont = "Linux Libertine.ttf";
constexpr float kGap = 5, kLockSize = 72;
constexpr Size kRowGround{250, 55};
constexpr float kBeforeGroundX = -10, kAfterGroundX = 310;

// Cuts the result to a whole number: a label at 0 with a width of 101.6 gives 106.6 and so 106.
// The position counts as the left edge, which fits the labels of _showAffix with their anchor at
// 0.
float rightOf(const Label& label) {
    return static_cast<float>(static_cast<int>(label.getPosition().x + label.getContentSize().width + kGap));
}

} // namespace

void EquipRecast::bind(layout::Binder& b) {
    b.member("mEquipIcon", mEquipIcon);
    b.member("mNodeAffix", mNodeAffix);
    b.member("mBefore", mBefore).text("Before");
    b.member("mAfter", mAfter).text("After");
    b.member("mCoinNormal", mCoinNormal);
    b.member("mCoinAdvance", mCoinAdvance);
    b.member("mTip", mTip);
    b.member("mBtnNormal", mBtnNormal).text("Recast");
    b.member("mBtnAdvance", mBtnAdvance).text("AdvanceRecast");
    b.member("mBtnSave", mBtnSave).text("Save");
    b.member("mBtnClose", mBtnClose);
    b.member("mBtnHelp", mBtnHelp);
    b.action("onBtnRecast", &EquipRecast::onBtnRecast);
    b.action("onBtnSave", &EquipRecast::onBtnSave);
    b.action("onBtnClose", &EquipRecast::onBtnClose);
    b.action("onBtnHelp", &EquipRecast::onBtnHelp);
}

void EquipRecast::onLoaded() {
    // The list belongs to the shared proxy and outlives the dialog. Left uncleared, an offer
    // abandoned earlier would be drawn beside this piece, although mPending starts as false and it
    // could not be saved.
    EquipProxy::shared().recastAffixes.clear();
    observe(this, {"ResetEquipageExt", "ResetEquipageExtByMoney", "LockEquipageExt", "ResetEquipageExtSave"},
            &EquipRecast::_onNotification);
}

void EquipRecast::refresh() {
    followPiece(mPiece, getUserData());
    const EquipInfo& piece = mPiece;
    mEquipIcon->setInfo(&piece, true, EquipDetailType::Info, EquipIconGemShowType::Filled);

    const auto& recast = StaticGlobal::shared().recast;
    const int locked = piece.getLockedAffixCount();
    mTip->setString(tr("RecastTip", recast.purple));
    mTip->setVisible(locked < recast.lockstart);
    mCoinNormal->setString(gTQCommaPrint(piece.getRecastCoin()));
    mCoinAdvance->setString(gTQCommaPrint(piece.getRecastMoney()));
    // With every affix locked there is nothing left to roll. A piece without affixes is covered
    // too, since 0 < 0 is false.
    const bool canRoll = locked < std::ssize(piece.affixes);
    mBtnNormal->setEnabled(canRoll);
    mBtnAdvance->setEnabled(canRoll);

    mNodeAffix->removeAllChildren();
    for (int j = 0; j < std::ssize(piece.affixes); ++j) {
        const Affix& affix = piece.affixes[j];
        // Rows run downwards from 0: the third affix, j = 2, stands at -142. The offer below uses
        // the same formula, which keeps old and new on one line.
        const float y = -kRowStep * static_cast<float>(j);
        for (const float x : {kBeforeGroundX, kAfterGroundX}) {
            const auto ground = NineSlice::create("bg_21.png");
            ground->setContentSize(kRowGround);
            ground->setAnchorPoint({0, 0.5f});
            ground->setPosition({x, y});
            mNodeAffix->addChild(ground);
        }
        _showAffix(affix, kBeforeX, y);
        const auto lock = Button::create(affix.locked ? "recast_lock_close.png" : "recast_lock_open.png",
                                         {this, &EquipRecast::onBtnLock});
        lock->setPreferredSize({kLockSize, kLockSize});
        lock->setPosition({kLockX, y});
        // The tag carries the row's index to onBtnLock, the one handler that serves all the locks.
        lock->setTag(j);
        lock->setActionName("onBtnLock");
        lock->setName(formatText("lock%d", j));
        mNodeAffix->addChild(lock);
        if (affix.locked) _showAffix(affix, kAfterX, y); // it outlives every recast
    }
    // Offer and affixes are matched by index. An entry on a locked row is skipped, because the
    // loop above has already drawn the kept affix there, and the second bound keeps the index
    // valid if the offer is longer than the piece's list.
    const std::vector<Affix>& offer = EquipProxy::shared().recastAffixes;
    for (int i = 0; i < std::ssize(offer) && i < std::ssize(piece.affixes); ++i)
        if (!piece.affixes[i].locked) _showAffix(offer[i], kAfterX, -kRowStep * static_cast<float>(i));

    // mPending alone decides here, not whether the offer list holds anything.
    mBtnSave->setEnabled(mPending);
    mBtnSave->setColor(mPending ? kPlainColor : kSaveOff);
    mBtnSave->setTitleColor(kSaveTitle);
}

// Draws title, counter and value in a chain, each placed by the measured width of the one before,
// so they have to be made in this order. An affix at level 3 with a cap of 10 reads [3/10]; one
// that cannot be refined reads [1/1].
void EquipRecast::_showAffix(const Affix& affix, float x, float y) {
    const auto add = [&](std::string text, float size, Color color, float at) {
        const auto label = Label::create(std::move(text), kFont, size);
        label->setAnchorPoint({0, 0.5f});
        label->setColor(color);
        label->setPosition({at, y});
        return mNodeAffix->addChild(label);
    };
    Label* title = add(affix.getTitle(), 24, kTitleColor, x);
    const std::string counter =
        affix.canRefine() ? formatText("[%d/%d]", affix.refineLevel, mPiece.getMaxRefineLevel()) : "[1/1]";
    Label* level = add(counter, 16, kTitleColor, rightOf(*title));
    add(affix.getRefineValueStr(), 24, affix.flag ? kSpecialColor : kPlainColor, rightOf(*level));
}

void EquipRecast::onBtnRecast(Button& sender) {
    playClick();
    // Both recast buttons come here, and a tag other than kCoinTag means gems. The choice is kept
    // in a member because the question below is answered only after this handler has returned.
    mInGems = sender.getTag() != kCoinTag;
    if (mPending && !Settings::shared().getBool(kNoAskKey)) {
        AlertCheckDialog::initContent(tr("ContinueRecastTip"), tr("NoRemind"), tr("ContinueRecast"), tr("Cancel"),
                                      false, false, {this, &EquipRecast::_continueRecast});
        Framework::shared().popup("AlertCheckDialog");
        return;
    }
    _recast();
}

// Carries on with the roll that onBtnRecast held back, in the currency kept in mInGems. The answer
// about asking again is stored whether true or false, and flushed before the command goes out.
void EquipRecast::_continueRecast(bool noMoreAsking) {
    Settings& settings = Settings::shared();
    settings.setBool(kNoAskKey, noMoreAsking);
    settings.flush();
    _recast();
}

// The prices are those of the last refresh, and a failed check sends nothing. mPending is not
// touched here, so the old offer stays until the answer to a new roll arrives.
void EquipRecast::_recast() {
    if (mInGems) {
        if (gCheckMoney(mPiece.getRecastMoney())) equipRecastByMoney(mPiece.id);
    } else if (gCheckCoin(mPiece.getRecastCoin())) {
        equipRecast(mPiece.id);
    }
}

void EquipRecast::onBtnLock(Button& sender) {
    playClick();
    const int affix = sender.getTag();
    if (affix < 0 || affix >= std::ssize(mPiece.affixes)) return;
    // A pending offer has to be saved or given up before a lock may change. Neither answer repeats
    // the press, so the player taps the lock again afterwards.
    if (mPending) {
        AlertDialog::initContent(tr("LockAffix"), false, {this, &EquipRecast::_save}, {this, &EquipRecast::_cancel},
                                 tr("Save"), tr("GiveUp"), true);
        Framework::shared().popup("AlertDialog");
        return;
    }
    mLockedAffix = affix;
    // Asks for the opposite of the present state. The picture on the button changes only when
    // "LockEquipageExt" comes back and refresh rebuilds the rows.
    equipAffixLock(mPiece.id, affix, !mPiece.affixes[affix].locked);
}

// Clears nothing: the offer stays on show until "ResetEquipageExtSave" confirms it, so a save that
// gets no answer does not lose it.
void EquipRecast::_save() {
    resetEquipageExtSave();
}

// Sends no command, the offer is dropped on this side only. Both the list and the flag are reset
// before refresh, which draws the right column from one and the save button from the other.
void EquipRecast::_cancel() {
    EquipProxy::shared().recastAffixes.clear();
    mPending = false;
    refresh();
}

void EquipRecast::onBtnSave() {
    playClick();
    resetEquipageExtSave();
}

void EquipRecast::onBtnClose() {
    playClick();
    if (!mPending) {
        close();
        return;
    }
    // Agreeing calls close directly. Going through onBtnClose would ask again, as mPending is
    // still true.
    AlertDialog::initContent(tr("SaveTip"), false, {this, &EquipRecast::close}, {}, tr("OK"), {});
    Framework::shared().popup("AlertDialog");
}

void EquipRecast::onBtnHelp() {
    playClick();
    HelpDialog::msHelpID = HelpID::Recast;
    Framework::shared().popup("HelpDialog");
}

// "LockEquipageExt" matches neither branch and only redraws. A recast answer sets the flag even if
// one was pending already, as the new offer takes the place of the old.
void EquipRecast::_onNotification(const NotificationObserver& note) {
    const std::string& name = note.getName();
    if (name == "ResetEquipageExt" || name == "ResetEquipageExtByMoney") {
        mPending = true;
    } else if (name == "ResetEquipageExtSave") {
        mPending = false;
        EquipProxy::shared().recastAffixes.clear();
        showToast(tr("SaveSucceed"));
    }
    refresh();
}

} // namespace velmora
