// The numbers of the player and the foes by level, and a boss's name and pictures.
#pragma once

#include <string>

namespace velmora {

// The three stats that training raises, in the order of every list of them.
enum class TrainStat { Str = 0, Dex = 1, Vit = 2 };

struct xmlLevelInfo {
    int id = 0;
    int exp = 0; // fills the level
    int str = 0, dex = 0, vit = 0;

    int stat(TrainStat which) const { return which == TrainStat::Str ? str : which == TrainStat::Dex ? dex : vit; }
};

struct xmlMonsterLevelInfo {
    int id = 0;
    int life = 0, atk = 0, def = 0;
};

struct xmlMonsterInfo {
    int id = 0;
    int i = 0; // the number of its sound
};

struct xmlBossInfo {
    // A monster that serves as a boss has its id raised by this.
    static constexpr int kMonsterOffset = 2000;

    static bool isMonster(int id) { return id > kMonsterOffset; }
    static std::string getName(int id);
    static std::string getBigPic(int id);
    static std::string getElitePic(int id);
    // A frame of its animation in the tower, counted from 0.
    static std::string getPic(int id, int frame);
};

} // namespace velmora
