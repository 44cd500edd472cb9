// The item bag: composing items and gems, buying, using and selling items, collections, and the gem factory that
// identifies ore.
#pragma once

#include <vector>

#include "engine/base/Json.h"
#include "game/data/tables/records/ObjectCount.h"

namespace velmora {

void composeItem(int id, int num);
// `all` composes every gem of that kind that can be.
void composeGem(int id, int all);
void changeGem(int id, int type, int all);
void buyProp(const std::vector<ObjectCount>& items);
// Each inner list starts with an item id and a count; the rest is not sent.
void useProp(const std::vector<std::vector<int>>& items);
void sellProp(const std::vector<std::vector<int>>& items);
void useItem(int id);
void exchangeCollection(int id);

void gemFactoryRef();
void gemFactoryIdentify();
void gemFactoryIdentifyAll(int sellWaste);
void gemFactorySell();
void gemFactoryGet();
void gemFactoryBuyOri(int num);

namespace net {

// "gemFactory", "gemFactoryCache", "identifyTime" and "identifyTimes", each only when sent.
void _readGemFactory(const engine::Json& data);

} // namespace net
} // namespace velmora
