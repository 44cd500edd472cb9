// All that a rule works with during one command: the parameters, the player, the clock, the dice and the world.
#pragma once

#include "server/base/Error.h"
#include "server/base/Params.h"
#include "server/base/Random.h"
#include "server/player/Deed.h"
#include "server/player/Player.h"
#include "server/world/World.h"

namespace server {

class Context {
public:
    /// Made inside a transaction.
    Context(World& shared, Params given, int accountId);

    World& world;
    const TableFiles& tables;
    Store& store;
    const Params params;
    const Time now;
    Random random;
    int uid;            ///< The account. A login sets it.
    std::string device; ///< The envelope's "pid".
    Player player;      ///< Empty during a login.
    Json extra;         ///< Merged into the reply, for what any reply may carry, such as "asyncTaskInfo".

    /// Loads the account's character, or makes it, and brings it up to the present.
    void enter();
    void save();

    /// Tells tasks and daily goals.
    void report(Deed deed, int count = 1, int subject = 0);

    /// What a feature keeps for the rest of the command under its own name, such as a document that it has read
    /// already, so that the hooks of one command do not read and parse it again. Made empty on first use.
    template <class T>
    T& kept(const std::string& name) {
        std::any& value = mKept[name];
        if (!value.has_value()) value = T{};
        return std::any_cast<T&>(value);
    }

private:
    std::map<std::string, std::any> mKept;
    Json mSaved; ///< The character as it was loaded.
};

int gidOf(int uid);

} // namespace server
