#include "game/data/player/broadcast/BroadcastBase.h"

#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/core/text/StringUtil.h"
#include "game/data/player/equip/EquipInfo.h"
#include "game/data/tables/records/Stages.h"

namespace velmora {
namespace {

// News is a light red: pure red is too dark to read on the header's indigo, even with the ticker's rim.
constexpr Color kNewsColor{255, 104, 88}, kTipColor{255, 255, 0}, kRewardColor{0, 255, 0};
constexpr std::string_view kRunBreak = "|", kLookalike = "\uFF5C";

std::string run(const std::string& text, Color color) {
    return formatText("%s|%d|%d|%d", text, color.r, color.g, color.b);
}

// What other players wrote shows as it is: a name cannot end a run and colour the rest of the line.
std::string plain(std::string text) {
    StringUtil::replace(text, kRunBreak, kLookalike);
    return text;
}

std::string currencyRun(const char* key, int amount) {
    return run("[" + tr(key) + " " + gTQCommaPrint(amount) + "]", kRewardColor);
}

} // namespace

std::string BroadcastBase::getContent() const {
    using enum BroadcastType;
    if (type == System || type == SystemAll) return run(text, kNewsColor);
    if (type == GameTip) return run(text, kTipColor);
    if (!isPlayerEvent()) return {};

    const auto told = [&](const auto&... more) {
        return formatText(trId("Broadcast_%d", type), plain(playerName), more...);
    };
    switch (type) {
    case RewardAndNumber: return told(getRewardStr(), value1);
    case StageReward: return told(nodeOfStage(stageId), numberOfStage(stageId), getRewardStr());
    case NumberAndReward: return told(value9, getRewardStr());
    case TextAndNumber: return told(plain(text10), value10);
    case Number: return told(value11);
    case NameOnly: return told();
    case Honour: return told(trId("honour_%d", honour));
    default: return told(getRewardStr());
    }
}

std::string BroadcastBase::getRewardStr() const {
    switch (rewardKind) {
    case BroadcastReward::Equip: return getEquipStr(equipId, equipLevel);
    case BroadcastReward::Prop: return getPropStr(propId, propCount);
    case BroadcastReward::Money: return getMoneyStr(money);
    case BroadcastReward::Coin: return getCoinStr(coin);
    }
    return {};
}

std::string BroadcastBase::getEquipStr(int templateId, int level) {
    const std::string name = EquipInfo::getName(templateId) + (level > 0 ? formatText(" +%d", level) : "");
    // "Epic [Prism Pendant]", but "史诗[棱光吊坠]": each language spaces its quality and name as it reads.
    return run(tr("BroadcastEquip", EquipInfo::getQualityStr(templateId), name), EquipInfo::getNameColor(templateId));
}

std::string BroadcastBase::getPropStr(int id, int count) {
    return run(formatText("[%s x%d]", PropInfo{id}.getName(), count), kRewardColor);
}

std::string BroadcastBase::getCoinStr(int amount) {
    return currencyRun("Coin", amount);
}

std::string BroadcastBase::getMoneyStr(int amount) {
    return currencyRun("Money", amount);
}

} // namespace velmora
