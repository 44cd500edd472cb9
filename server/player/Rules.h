// Where features plug in. Each file under rules/ ends with its own entry, so no shared list names it:
//
//   const Feature feature([](Rules& rules) {
//       rules.command("BuyCoin", buyCoin);
//       rules.playerData += addCoinPurchases;
//   });
#pragma once

#include "server/player/Context.h"

namespace server {

/// Functions that are all called, in no order to rely on.
template <class... Args>
class Hook {
public:
    void operator+=(void (*listener)(Args...)) { mListeners.push_back(listener); }
    void operator()(Args... args) const {
        for (const auto listener : mListeners) listener(args...);
    }

private:
    std::vector<void (*)(Args...)> mListeners;
};

enum class CommandKind {
    Play,   ///< Needs the session's "gid". Its reply is kept, in case it is lost.
    Secret, ///< Holds or returns a password or key: never kept, so it must be safe to repeat.
    Load,   ///< Needs the session's "uid" instead.
    Login,  ///< Needs no session, sets `Context::uid` and opens one.
};

struct Rules {
    /// Returns the reply's "data".
    using Handler = Json (*)(Context&);
    struct Command {
        Handler run;
        CommandKind kind;
    };
    struct Control {
        Handler run;
        bool needsPlayer;
        bool onlyReads = false; ///< Saves nothing, so that looking moves no dice and changes no later outcome.
    };

    void command(const std::string& name, Handler run, CommandKind kind = CommandKind::Play);
    /// A test control, run when the posted object has that key; `params` is the whole object.
    void control(const std::string& key, Handler run);
    void playerControl(const std::string& key, Handler run);
    void readingControl(const std::string& key, Handler run);
    /// What a character starts with, from that preset up.
    void stock(Preset preset, void (*give)(Context&));
    /// The same, but before every feature's stock for that preset.
    void baseStock(Preset preset, void (*give)(Context&));

    Hook<Context&> newDay;                   ///< Before the first command of a player's server day.
    Hook<Context&> catchUp;                  ///< Before every command, for what time alone brings.
    Hook<Context&, const DeedReport&> deeds; ///< Listens to `Context::report`.
    Hook<Context&, Json&> playerData;        ///< Adds members to "GameLoad" and "GetSelfInfo".
    Hook<Context&, Json&> gameLoad;          ///< Then changes what differs in "GameLoad".
    Hook<Context&, Json&> async;             ///< Adds members to "Async".
    Hook<Context&, Json&> purchase;          ///< Adds members to the reply to a store purchase.

    std::map<std::string, Command> commands;
    std::map<std::string, Control> controls;
    std::multimap<Preset, void (*)(Context&)> stocks;
};

const Rules& rules();

struct Feature {
    explicit Feature(void (*plugIn)(Rules&));
};

} // namespace server
