/*
 * Draws one piece of equipment from a stored copy. An owner sets the piece and the gem and suit
 * switches, then calls refresh, which rereads a bag piece by id and redraws the parts in turn; the
 * notifications in kRedrawnOn lead to the same refresh. Holes are drawn before the tab is applied,
 * because _changeTab enables the hole buttons from what _drawHoles recorded. Tapping a hole opens
 * ChangeGemDialog, or an alert leading to IdentifyGemDialog when there is no gem to put in or take
 * out.
 */
#include "game/view/equip/EquipDetail.h"

#include "engine/layout/Layout.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/tables/StaticItem.h"
#include "game/data/tables/records/PropTemplate.h"
#include "game/view/common/AlertDialog.h"
#include "game/view/equip/ChangeGemDialog.h"
#include "game/view/equip/EquipIcon.h"
#include "game/view/equip/EquipRules.h"

namespace velmora {

LAYOUT_CLASS(EquipDetail);

namespace {

constexpr const char* kFont = "Linux Libertine.ttf";
constexpr float kTitleSize = 20, kValueSize = 24, kGap = 5;
constexpr int kBarTag = 103, kAffixHolderTag = 111;
constexpr float kAffixX[] = {100, 330}, kAffixTopY = 353, kAffixRowStep = 30;
constexpr float kCentreX = 320, kTitleShift = 22.5f, kValueShift = 2.5f;
constexpr float kGemTextY = 375, kGemTextLowY = 345;

// EvolveEquipage is not among these: EquipDetailDialog answers it by playing the movie and calls
// refresh when that ends.
constexpr std::string_view kRedrawnOn[] = {"ResetEquipageExtSave",
                                           "IntensifyEquipageExt",
                                           "Refine10",
                                           "RefineAll",
                                           "IntensifyEquipage",
                                           "IntensifyEquipageByMoney",
                                           "IntensifyEquipageByMoneyByGuide",
                                           "MountGem",
                                           "UnmountGem"};

// The content size leaves out the node's own scale, so it is multiplied in; otherwise text placed
// after a scaled label would overlap it or stand off.
float widthOf(const Node& node) {
    return node.getContentSize().width * node.getScaleX();
}

Ref<Label> affixLabel(std::string text, float size, Color color, Vec2 at) {
    auto label = Label::create(std::move(text), kFont, size);
    label->setAnchorPoint({0, 0.5f});
    label->setColor(color);
    label->setPosition(at);
    return label;
}

std::string bonusKindTitle(int kind) {
    return tr(kind == 1 ? "Attack" : kind == 2 ? "Defense" : "Critical");
}

} // namespace

const char* mainTypePicture(MainType type) {
    switch (type) {
    case MainType::Attack: return "gongji.png";
    case MainType::Defence: return "fanyu.png";
    default: return "xie.png";
    }
}

void EquipDetail::bind(layout::Binder& b) {
    b.member("mEquipIcon", mEquipIcon);
    b.member("mName", mName);
    b.member("mEvolveCount", mEvolveCount);
    b.member("mLevel", mLevel);
    b.member("mPropertyTitle", mPropertyTitle);
    b.member("mProperty", mProperty);
    b.member("mEnhanceProperty", mEnhanceProperty);
    b.member("mNodeStar", mNodeStar);
    b.member("mChangeTitle", mChangeTitle);
    b.member("mChangeValue", mChangeValue);
    b.member("mChangeDesc", mChangeDesc).text("CompareWorn");
    b.member("mNodeAffix", mNodeAffix);
    b.member("mNodeGem", mNodeGem);
    b.members("mChangeGemNode%d", mChangeGemNodes);
    b.member("mTab1", mTab1).text("Affix");
    b.member("mTab2", mTab2).text("Gem");
    b.member("mBtnSuit", mBtnSuit).text("Suit");
    b.member("mSuitLayer", mSuitLayer);
    b.member("mSuitName", mSuitName);
    b.member("mSuitCount", mSuitCount);
    b.members("mSuitName%d", mSuitNames);
    b.member("mBonusTitle", mBonusTitle).text("SuitBonus");
    b.members("mBonus%d", mBonuses);
    b.action("onTab", &EquipDetail::onTab);
    b.action("onBtnSuit", &EquipDetail::onBtnSuit);
    b.action("onBtnChange", &EquipDetail::onBtnChange);
}

void EquipDetail::onLoaded() {
    // refresh itself is the handler. It returns early while no piece is set, so a notification
    // that comes before setPiece changes nothing.
    NotificationCenter::shared().addObserver(this, kRedrawnOn, &EquipDetail::refresh);
    mSuitLayer->setVisible(false);
    mBtnSuit->setVisible(false);
}

// Stores a copy and draws nothing, so refresh must follow.
void EquipDetail::setPiece(const EquipInfo& piece, bool fromBag) {
    mPiece = piece;
    mFromBag = fromBag;
}

Button* EquipDetail::getHoleButton(int hole) const {
    // A hole outside 0 to 3 makes at throw. The result is null when the node has no Button under
    // kHoleButton, and the drawing code checks for that.
    return dynamic_cast<Button*>(mChangeGemNodes.at(hole)->getChildByTag(kHoleButton));
}

bool EquipDetail::isSuitShown() const {
    return mSuitLayer->isVisible();
}

void EquipDetail::refresh() {
    if (!mPiece) return;
    // A bag piece that can no longer be found keeps its last copy on show.
    if (mFromBag)
        if (const EquipInfo* current = EquipProxy::shared().getEquip(mPiece->id)) mPiece = *current;
    EquipInfo& piece = *mPiece;
    // The template is filled into the stored copy, which the reference names, before the lines
    // below read base->l.
    if (piece.base == &kNoTemplate) piece.loadBaseInfo();

    mName->setString(piece.getName());
    mName->setColor(piece.getNameColor());
    mEvolveCount->setString(formatText("+%d", piece.evolveLevel));
    mEvolveCount->setVisible(piece.evolveLevel >= 1);
    // The name's text is set first because its width decides this place: a name at x 100 and 80
    // wide puts the count at 185.
    mEvolveCount->setPositionX(mName->getPosition().x + widthOf(*mName) + kGap);
    mLevel->setString(formatText("LV. %d", piece.base->l));
    mLevel->setVisible(piece.getQuality() != EquipQuality::Green);

    _drawProperty(piece);
    _drawComparison(piece);
    _drawAffixes(piece);
    mEquipIcon->setInfo(&piece, false, EquipDetailType::Info, EquipIconGemShowType::All);

    // mHasSuit must be known before canShowSuit, which combines it with the owner's stored
    // permission. The suit panel is then closed, so it cannot go on showing lines written for the
    // former state.
    mHasSuit = StaticItem::shared().getSuit(piece.templateId) != nullptr;
    canShowSuit(mSuitAllowed);
    _showSuitInfo(false);
    _drawHoles(piece);
    _changeTab(mTab);
}

void EquipDetail::_drawProperty(const EquipInfo& piece) {
    mPropertyTitle->setTexture(mainTypePicture(piece.getMainType()));
    // The bar is made anew for an enhanced piece, so the former one is removed first, or bars
    // would pile up.
    mNodeStar->removeChildByTag(kBarTag);
    const bool enhanced = piece.enhanceLevel >= 1;
    mNodeStar->setVisible(enhanced);
    mEnhanceProperty->setVisible(enhanced);
    if (enhanced) {
        const auto bar = ProgressBar::create(piece.enhanceLevel == kMaxEnhanceLevel ? "img_16.png" : "img_13.png");
        bar->setAnchorPoint({0, 0.5f});
        // Ten points a level: level 3 fills 30 percent.
        bar->setPercentage(static_cast<float>(piece.enhanceLevel) * 10);
        bar->setTag(kBarTag);
        mNodeStar->addChild(bar);
        mEnhanceProperty->setString(
            formatGrouped(" (+%d) ", {piece.getEnhanceMainProperty() - piece.getMainProperty()}));
    }
    mProperty->setString(gTQCommaPrint(piece.getMainProperty()));

    // Measured after the picture and the number have their new content. With widths of 40 and 85
    // the half width is (40 + 85 + 5) / 2 = 65, so u is 320 - 65 + 40 = 295; the picture goes to
    // 272.5, the number to 297.5 and the enhancement to 382.5.
    const int w1 = static_cast<int>(widthOf(*mPropertyTitle)), w2 = static_cast<int>(widthOf(*mProperty));
    const int halfWidth = (w1 + w2 + 5) / 2; // on whole units
    const auto u = static_cast<float>(static_cast<int>(kCentreX) - halfWidth + w1);
    mPropertyTitle->setPositionX(u - kTitleShift);
    mProperty->setPositionX(u + kValueShift);
    mEnhanceProperty->setPositionX(mProperty->getPosition().x + widthOf(*mProperty));
}

void EquipDetail::_drawComparison(const EquipInfo& piece) {
    // The branches below write the sign themselves and take the amount as a bare magnitude, so a
    // loss of 120 reads -120.
    const WornComparison comparison = compareWithWorn(piece, EquipProxy::shared().getLoadedEquip(piece.getType()));
    switch (comparison.sign) {
    case WornComparison::Sign::Gain:
        mChangeValue->setString(formatGrouped("+%d", {comparison.amount}));
        mChangeValue->setColor(kGainColor);
        break;
    case WornComparison::Sign::Even:
        mChangeValue->setString("0");
        mChangeValue->setColor(kPlainColor);
        break;
    case WornComparison::Sign::Loss:
        mChangeValue->setString(formatGrouped("-%d", {comparison.amount}));
        mChangeValue->setColor(kLossColor);
        break;
    }
    mChangeTitle->setTexture(mainTypePicture(piece.getMainType()));
}

void EquipDetail::_drawAffixes(const EquipInfo& piece) {
    // The labels hang on a holder of their own, so one removal clears the former affixes and
    // leaves the node's other children alone.
    mNodeAffix->removeChildByTag(kAffixHolderTag);
    Node* holder = mNodeAffix->addChild(Node::create());
    holder->setTag(kAffixHolderTag);
    for (int i = 0; i < std::ssize(piece.affixes); ++i) {
        const Affix& affix = piece.affixes[i];
        // Two to a row: affix 3 has row 1 and column 1, so it lands at x 330 and y 353 - 30 = 323.
        const int row = i / 2;
        const Vec2 at{kAffixX[i % 2], kAffixTopY - kAffixRowStep * static_cast<float>(row)};
        Label* title = holder->addChild(affixLabel(affix.getTitle(), kTitleSize, kAffixTitleColor, at));
        const auto valueX = static_cast<float>(static_cast<int>(at.x + widthOf(*title) + kGap));
        holder->addChild(affixLabel(affix.getRefineValueStr(), kValueSize, affix.flag ? kSpecialColor : kPlainColor,
                                    {valueX, at.y}));
    }
}

void EquipDetail::_drawHoles(const EquipInfo& piece) {
    for (int i = 0; i < kHoles; ++i) {
        Node& node = *mChangeGemNodes[i];
        Button* button = getHoleButton(i);
        auto* socket = node.getChildByTag(kSocket);
        auto* gem = dynamic_cast<Sprite*>(node.getChildByTag(kGem));
        auto* title = dynamic_cast<Label*>(node.getChildByTag(kGemTitle));
        auto* value = dynamic_cast<Label*>(node.getChildByTag(kGemValue));
        auto* caption = dynamic_cast<Label*>(node.getChildByTag(kCaption));
        Node* decoration = node.getChildByTag(kDecoration);
        // A hole whose node lacks one of these children is passed over, and its mHoleEnabled entry
        // stays as it was.
        if (!button || !socket || !gem || !title || !value || !caption || !decoration) continue;

        // Holes open from the first on: a holeCount of 2 opens holes 0 and 1.
        const bool open = i < piece.holeCount;
        node.setVisible(open);
        // Recorded for _changeTab, which enables the button while the gem tab is up; here an open
        // hole's button is merely shown or hidden. It is written before the branch below so that a
        // closed hole is recorded too.
        mHoleEnabled[i] = open && mGemsChangeable;
        button->setVisible(mHoleEnabled[i]);
        if (!open) {
            button->setEnabled(false);
            continue;
        }
        socket->setVisible(true);
        decoration->setVisible(false);
        const bool filled = piece.hasGem(i);
        gem->setVisible(filled);
        title->setVisible(filled);
        value->setVisible(filled);
        // The caption marks an empty hole where gems cannot be changed; where they can, the
        // button's title does that work.
        caption->setVisible(!filled && !mGemsChangeable);
        caption->setString(tr("UnInlay"));
        button->setTitle(tr(filled ? "Replace" : "Inlay"));
        if (!filled) continue;
        const int gemId = piece.getGem(i);
        gem->setTexture(xmlPropInfo::getIcon(gemId));
        title->setString(xmlPropInfo::getDemTitle(gemId));
        const xmlPropInfo* record = StaticItem::shared().getPropInfo(gemId);
        value->setString(record ? record->getAttStr() : std::string());
        // The text stands at 375 when the button is there and at 345 when it is not. The value
        // starts after the title's measured width, so the title's text has to be set by now.
        const float y = mGemsChangeable ? kGemTextY : kGemTextLowY;
        title->setPositionY(y);
        value->setPosition({title->getPosition().x + widthOf(*title) + kGap, y});
    }
}

void EquipDetail::_changeTab(EquipDetailTable tab) {
    mTab = tab;
    const bool affixes = tab == EquipDetailTable::Affix;
    mNodeAffix->setVisible(affixes);
    mNodeGem->setVisible(!affixes);
    for (int i = 0; i < kHoles; ++i)
        if (Button* button = getHoleButton(i)) button->setEnabled(!affixes && mHoleEnabled[i]);
    mTab1->setEnabled(tab != EquipDetailTable::Affix);
    mTab2->setEnabled(tab != EquipDetailTable::Gem);
    // Called last, as the listener may ask getTabType and must get the new tab. A refresh comes
    // through here too, so a listener that called refresh would loop without end.
    if (mTabListener) mTabListener();
}

// The permission is remembered, so a later refresh keeps to it whatever the piece. mHasSuit is
// false before the first refresh, so no button shows until then.
void EquipDetail::canShowSuit(bool allowed) {
    mSuitAllowed = allowed;
    const bool shown = mHasSuit && allowed;
    mBtnSuit->setVisible(shown);
    mBtnSuit->setEnabled(shown);
}

// Nothing here brings the bar and the enhancement text back; the next refresh does, for a piece
// with an enhance level of 1 or more.
void EquipDetail::playEvolveMovie() {
    mEquipIcon->playEvolveMovie();
    mNodeStar->setVisible(false);
    mEnhanceProperty->setVisible(false);
}

void EquipDetail::onTab(Button& sender) {
    playClick();
    _changeTab(&sender == mTab1 ? EquipDetailTable::Affix : EquipDetailTable::Gem);
}

void EquipDetail::onBtnSuit() {
    playClick();
    _showSuitInfo(!mSuitLayer->isVisible());
}

void EquipDetail::_showSuitInfo(bool shown) {
    mSuitLayer->setVisible(shown);
    if (!shown || !mPiece) return;
    const EquipInfo& piece = *mPiece;
    mSuitName->setString(piece.getName());
    mSuitName->setColor(piece.getNameColor());

    // Without a suit the pointer is null and count is 0, so the loop below hides its lines and
    // does not reach the pointer.
    const std::vector<xmlEquipInfo>* suit = StaticItem::shared().getSuit(piece.templateId);
    const int worn = EquipProxy::shared().getSuitCount(piece.templateId);
    const int count = suit ? static_cast<int>(suit->size()) : 0;
    // The total is the full size even when lines run out: 3 worn of a suit of 10 reads 3/10 over 8
    // lines.
    mSuitCount->setString(formatText("%d/%d", worn, count));
    // A suit of more pieces than there are lines shows the first ones.
    for (int i = 0; i < kSuitPieces; ++i) {
        Label& line = *mSuitNames[i];
        line.setVisible(i < count);
        if (i >= count) continue;
        const int templateId = (*suit)[i].id;
        const auto copies = EquipProxy::shared().getEquipsByID(templateId);
        const bool isWorn = std::ranges::any_of(copies, [](const EquipInfo* copy) { return copy->equipped; });
        line.setString(EquipInfo::getName(templateId));
        line.setColor(isWorn ? kWornSuitColor : kMissingSuitColor);
    }

    const xmlSuitBonus* bonus = StaticItem::shared().getSuitBonus(piece.templateId);
    // A missing bonus gives 0 tiers, which hides the title and the lines; tiers past the third are
    // left out.
    const int tiers = bonus ? static_cast<int>(std::min<std::size_t>(bonus->bonus.size(), kSuitTiers)) : 0;
    mBonusTitle->setVisible(tiers > 0);
    for (int i = 0; i < kSuitTiers; ++i) {
        Label& line = *mBonuses[i];
        line.setVisible(i < tiers);
        if (i >= tiers) continue;
        const xmlSuitBonus::Tier& tier = bonus->bonus[i];
        line.setString(tr("SuitBonusItem", tier.pieces, tier.value, bonusKindTitle(bonus->id)));
        // With 4 pieces worn, tiers of 2 and 4 are lit and one of 6 is not.
        line.setColor(worn >= tier.pieces ? kWornSuitColor : kMissingSuitColor);
    }
}

void EquipDetail::onBtnChange(Button& sender) {
    playClick();
    if (!mPiece) return;
    // The action brings the button and no index, so the hole is found by comparing addresses. A
    // sender that is none of the four leaves -1 and ends the touch.
    int hole = -1;
    for (int i = 0; i < kHoles; ++i)
        if (getHoleButton(i) == &sender) hole = i;
    if (hole < 0) return;
    // A filled hole opens the dialog even if no other gem fits, since its gem can still be taken
    // out.
    if (!EquipProxy::shared().getGemChangeList(*mPiece, hole).empty() || mPiece->hasGem(hole)) {
        ChangeGemDialog::msHoleIndex = hole;
        Framework::shared().popup("ChangeGemDialog", *mPiece);
        return;
    }
    AlertDialog::initContent(tr("NoGemTips"), false, {this, &EquipDetail::_goAppraise});
    Framework::shared().popup("AlertDialog");
}

void EquipDetail::_goAppraise() {
    Framework::shared().popup("IdentifyGemDialog");
}

} // namespace velmora
