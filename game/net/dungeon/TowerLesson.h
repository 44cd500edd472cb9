// The tutorial's first tower, played without the server: fixed replies that show each step of a run once.
#pragma once

namespace velmora::net::lesson {

void start();
void openBox();
void fightMonster();
void fightBoss();
void finish();

} // namespace velmora::net::lesson
