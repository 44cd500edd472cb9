// The protocol's error codes. Those that the client shows as a toast have a text "NCError%08x" in errors.tsv.
#pragma once

namespace server {

enum class Error {
    BadRequest = 1,
    Auth = 5,
    Banned = 6,
    IdentityTaken = 0x10000001,
    WrongLogin = 0x10000002,
    Coins = 0x20000001,
    Gems = 0x20000005,
    Energy = 0x20000006,
    Power = 0x20000007,
    EnergyFull = 0x20000008,
    LifeFull = 0x20000009,
    BagFull = 0x2000000B,
    EnhanceFailed = 0x2000000F,
    NoEnergyPurchase = 0x20000011,
    LevelTooLow = 0x20000013,
    NotFound = 0x20000015,
    Materials = 0x20000016,
    BadMail = 0x2000001A,
    NameTaken = 0x2000001B,
    BadName = 0x2000001D,
    BadFriendCode = 0x2000001E,
    FriendsFull = 0x2000001F,
    WishPoints = 0x20000021,
    AlreadyClaimed = 0x20000022,
    PurchaseFailed = 0x20000023,
    TheirFriendsFull = 0x20000024,
    NotDue = 0x20000025,
    LimitReached = 0x20000028,
    RaidGone = 0x20000029,
    CoolDown = 0x2000002A,
    VipNeeded = 0x2000002E,
    NotOpen = 0x20000032,
    AtMaximum = 0x20000033,
    NoEliteReset = 0x20000034,
    UnknownIdentity = 0x20000035,
    BadGiftCode = 0x20000036,
    SoldOut = 0x20000037,
    NotAllowed = 0x20000038,
    PieceLocked = 0x2000003A,
    Ore = 0x2000003B,
    GemCacheFull = 0x2000003D,
    NoSpecialRun = 0x2000003E,
    Honour = 0x2000003F,
    BossPoints = 0x20000042,
    TechPoints = 0x20000046,
    Tickets = 0x20000047,
    PieceInUse = 0x20000048,
    AlreadyDone = 0x20000049,
    NoRun = 0x2000004A,
    PowerFull = 0x2000004B,
};

struct Refusal {
    Error code;
};

/// Ends the command with an error reply. All that it has changed is rolled back.
[[noreturn]] inline void refuse(Error code) {
    throw Refusal{code};
}

inline void require(bool condition, Error otherwise = Error::BadRequest) {
    if (!condition) refuse(otherwise);
}

} // namespace server
