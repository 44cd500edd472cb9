// The story's conversations and their speakers.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/data/tables/StaticBase.h"

namespace velmora {

struct xmlConversationRole {
    static constexpr int kPlayer = 1;

    int id = 0;

    std::string getName() const;
};

struct xmlConversation {
    int id = 0;
    std::vector<int> roles; // the speaker of each line
    std::vector<int> lines; // for `getText`
};

class StaticConversation : public Singleton<StaticConversation>, public StaticBase {
public:
    void parse(bool shipped) override;

    // For an unknown id these add a row of zeros.
    const xmlConversation& getConversation(int id) { return conversations[id]; }
    const xmlConversationRole& getRole(int id) { return roles[id]; }
    static std::string getText(int lineId);

    std::map<int, xmlConversation> conversations;
    std::map<int, xmlConversationRole> roles;
};

} // namespace velmora
