// What a player has just done, as tasks and daily goals count it.
#pragma once

namespace server {

enum class Deed {
    ClearStage,
    ClearElite,
    ClearSpecial,
    KillMonster,
    OpenBox,
    FightRaid,
    FightWorldBoss,
    FightArena,
    WinArena,
    Enhance,
    Refine,
    Recast,
    Evolve,
    Forge,
    SellPiece,
    IdentifyGem,
    Train,
    Research,
    RaiseProficiency,
    DrawLottery,
    GiveWish,
    AddFriend,
    BuyCoin,
    BuyEnergy,
    BuyGems,
    SpendCoins,
    SpendGems,
    GainLevel,
};

struct DeedReport {
    Deed deed;
    int count = 1;
    int subject = 0; ///< The stage, slot or item that it concerns.
};

} // namespace server
