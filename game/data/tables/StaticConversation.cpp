/*
 * Reads one file into two maps, the speakers and the conversations, and builds the keys under
 * which their names and lines are looked up as text.
 */
#include "game/data/tables/StaticConversation.h"

#include "engine/base/Numbers.h"
#include "game/core/text/LocalString.h"
#include "game/data/tables/TableFile.h"

namespace velmora {
namespace {

// A damaged count must not use up the memory.
constexpr int kMostLines = 1000;

xmlConversation conversationOf(Row row) {
    xmlConversation conversation{row["id"], row.ints("role")};
    const std::int64_t start = row["start"];
    const int count = std::min(row["count"], kMostLines);
    for (int i = 0; i < count; ++i) conversation.lines.push_back(saturate<int>(start + i));
    return conversation;
}

} // namespace

std::string xmlConversationRole::getName() const {
    return trId("cr%04d", id);
}

void StaticConversation::parse(bool shipped) {
    readTable("Conversation.xml", shipped,
              {{"Role", "Role", numbersInto(roles, "id")}, {"c", "C", into(conversations, conversationOf)}});
}

std::string StaticConversation::getText(int lineId) {
    return trId("c%d", lineId);
}

} // namespace velmora
