// What premium currency buys for play: energy, power, life in a lost tower run, and quick battles.
#pragma once

namespace velmora {

enum class PowerPurchase { OnePoint = 0, Full = 1 };
enum class SpeedUpPurchase { Uses = 0, Permanent = 1 };

void buyEnergy();
void buyPower(PowerPurchase type);
// Continues a lost tower run at full life.
void buyLife();
void buySpeedUp(SpeedUpPurchase type);

} // namespace velmora
