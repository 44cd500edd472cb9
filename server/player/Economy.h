// Paying and granting. A payment that the player cannot make refuses the command with that shortage's code.
#pragma once

#include "server/player/Context.h"

namespace server {

enum class Currency { Coins, Gems, Energy, Power, TechPoints, WishPoints, Tickets, Honour, BossPoints };

void pay(Context& c, Currency currency, Int amount);
/// Balances stop at 2^31 - 1. Energy may exceed its maximum.
void grant(Context& c, Currency currency, Int amount);
/// Raises the level as far as the experience reaches.
void grantExp(Context& c, Int amount);

void payItem(Context& c, int id, Int count);
void grantItem(Context& c, int id, Int count);

/// Refuses unless the bag has room for `count` more pieces. Granting does not ask: what is won is never lost.
void requireBagRoom(const Context& c, int count = 1);
/// Refuses while the bag holds more pieces than its capacity. A run asks only this: it may start with the bag exactly
/// full, what it wins goes in beyond the capacity, and the next run waits until the bag is cleared.
void requireBagNotOverfull(const Context& c);
/// Puts the piece into the bag under a new index. The reference holds until the bag next changes.
Piece& grantPiece(Context& c, Piece piece);
Piece& grantPiece(Context& c, int templateId);

void requireLevel(const Context& c, int level);
int vipLevel(const Context& c);
/// The player's entry of a list of Vip.xml; 0 without VIP.
int vipPerk(const Context& c, std::string_view list);

int maxEnergy(const Context& c);
int maxPower(const Context& c);
/// Brings energy and power up to the present.
void regenerate(Context& c);

} // namespace server
