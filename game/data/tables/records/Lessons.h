// The tutorial's scripts and the help pages.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace velmora {

// One element that a step shows, with just the attributes that it was given.
struct DWValues {
    std::string kind;
    std::map<std::string, float, std::less<>> values;

    bool has(std::string_view name) const { return values.contains(name); }
    float get(std::string_view name, float absent = 0) const { return has(name) ? values.find(name)->second : absent; }
};

using xmlSpriteAttributeList = std::vector<DWValues>;

struct xmlStepInfo {
    static constexpr int kEnd = -1;

    int id = 0;
    int next = 0;
    bool key = false, touch = false;
    float alpha = 0.5f;
    bool sync = false;  // reaching it is told to the server
    std::string offset; // "top" or "bottom": the edge of the screen that its elements follow
    std::map<std::string, xmlSpriteAttributeList, std::less<>> elements; // by kind
};

struct xmlPartInfo {
    int id = 0;
    std::vector<int> finish; // the steps from which the lesson counts as done
    std::map<int, xmlStepInfo> steps;
};

enum class HelpID { Gem = 0, Honour, ClearOut, Arena, Hook, Evolve, Recast, Refine, WorldBoss };

struct xmlHelpInfo {
    HelpID id = HelpID::Gem;
    std::string title;
    std::vector<std::string> contents;
};

} // namespace velmora
