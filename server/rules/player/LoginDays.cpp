// The days on which the player came to play, which the login calendar and its preview count.
#include "server/player/Rules.h"

namespace server {
namespace {

struct LoginDays {
    static constexpr auto kKey = "loginDays";
    int days = 0;

    void fields(Archive& a) { a("days", days); }
};

void countDay(Context& c) {
    ++c.player.state<LoginDays>().days;
}

void addLoginDays(Context& c, Json& data) {
    data["player"]["info"]["loginDays"] = c.player.state<LoginDays>().days;
}

const Feature feature([](Rules& rules) {
    rules.newDay += countDay;
    rules.playerData += addLoginDays;
});

} // namespace
} // namespace server
