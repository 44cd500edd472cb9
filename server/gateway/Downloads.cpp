/*
 * Serves GET requests by comparing the path with addresses built from fixed lists of names, and
 * tells clients which version of each file to fetch. The same lists decide what is announced, what
 * can be staged and what is served, so a name added to one takes part in all three. `stageFile`
 * keeps test overrides in `world.staged` under "files", and `addVersions` and `serve` look there
 * before they turn to the disk.
 */
#include "server/gateway/Downloads.h"

#include "server/player/Rules.h"
#include "server/rules/account/Servers.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace server {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

const Names kLanguages{"en_us", "zh_cn", "zh_tw"};
const Names kTables{"Boss",       "Box",          "BuyMoney",     "Client",  "Conversation", "Dungeon",  "Elite",
                    "Equipage",   "Evolve",       "ExchangeCode", "Global",  "Goblin",       "Honour",   "Intensify",
                    "Lesson",     "LoginReward2", "Lottery",      "Map",     "Monster",      "Player",   "Proficiency",
                    "Prop",       "Pvp",          "Shop",         "Special", "Stage",        "StageMap", "Supplement",
                    "Technology", "Train",        "Vip"};
// Each of these exists once per language but is announced and staged under a single name.
const Names kTexts{"HelpString", "LocalString"};
// These are served under the path and id of a game server, the next two under the login path.
const Names kForOneServer{"Broadcast", "Event"};
const Names kForAllServers{"BroadcastForAll", "EventForAll"};

// The caller gives the extension, since both .xml texts and .html pages live here.
fs::path textFile(const World& world, const std::string& language, const std::string& file) {
    return world.tables.assets() / "config/localize" / language / file;
}

// Binary mode leaves the bytes as they are. A file that cannot be opened reads as empty.
std::string readFile(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

/// A version follows from the file's size and time, so rebuilt content is fetched again.
int versionOf(const fs::path& path) {
    constexpr std::uint64_t kVersions = 1'000'000'000;
    // Zero stands for a missing file, and `addVersions` leaves it out. Real versions therefore
    // start at 1, by the addition below.
    if (!exists(path)) return 0;
    // The generator serves as a mixer here: the same size and time give the same version on each
    // call.
    Random mixed(file_size(path), last_write_time(path).time_since_epoch().count());
    return static_cast<int>(mixed.next() % kVersions) + 1;
}

void addVersions(const World& world, const Names& names, Json& data) {
    for (const std::string& name : names) {
        const Json& staged = world.staged["files"][name];
        int version = staged["version"].asInt();
        // The list is recognised by its address, so callers must pass `kTexts` itself and not a
        // copy. A staged version takes precedence, even a 0, which keeps the file from being
        // announced.
        if (!staged.has("version") && &names == &kTexts)
            for (const std::string& language : kLanguages)
                version ^= versionOf(textFile(world, language, name + ".xml"));
        else if (!staged.has("version"))
            version = versionOf(world.tables.locate(name));
        if (version > 0) data["ftime"][name] = version;
    }
}

Response serveFile(const fs::path& path, const char* type) {
    return exists(path) ? Response{.body = readFile(path), .type = type} : Response{kNotFound};
}

Response serve(World& world, const std::string& name, const fs::path& path) {
    Json& staged = world.staged["files"][name];
    // Counts down by one with each request: after "fail" is set to 2, two requests fail and the
    // third is served.
    if (const int failures = staged["fail"].asInt(); failures > 0) {
        staged["fail"] = failures - 1;
        return {kServerFault};
    }
    // A staged text replaces the file whether or not the file exists.
    return staged.has("text") ? Response{.body = staged["text"].asText(), .type = "text/xml"}
                              : serveFile(path, "text/xml");
}

// Accepts the name with or without its extension: "Vip.xml" and "Vip" are the same entry. The name
// is checked before anything is stored, so an unknown one leaves no trace.
Json stageFile(Context& c) {
    std::string name = c.params.text("file");
    if (name.ends_with(".xml")) name.erase(name.rfind('.'));
    const auto holds = [&](const Names* names) { return std::ranges::count(*names, name) > 0; };
    require(std::ranges::any_of(std::array{&kTables, &kTexts, &kForOneServer, &kForAllServers}, holds),
            Error::NotFound);
    // Merging keeps what was staged before, so ordering failures for a file does not lose its
    // staged text.
    c.world.staged["files"][name].merge(c.params.json());
    // The server plays by the table that it serves.
    if (holds(&kTables) && c.params.has("text")) c.world.tables.replace(name, c.params.json()["text"].asText());
    return {};
}

// Constructing this object registers the hooks. The player data announces the four lists, the
// async data only the broadcasts and events.
const Feature feature([](Rules& rules) {
    rules.control("file", stageFile);
    rules.playerData += [](Context& c, Json& data) {
        data["configPath"] = "config";
        for (const Names* names : {&kTables, &kTexts, &kForOneServer, &kForAllServers})
            addVersions(c.world, *names, data);
    };
    rules.async += [](Context& c, Json& data) {
        for (const Names* names : {&kForOneServer, &kForAllServers}) addVersions(c.world, *names, data);
    };
});

} // namespace

// Ends in a slash, because callers append the language and page.
std::string pagesUrl(const World& world) {
    return fmt::format("http://{}/pages/", world.address);
}

// Tries one group of addresses after another and returns at the first match.
Response download(World& world, std::string_view path) {
    if (path == fmt::format("/{}/speed.php", kLoginPath)) return {.body = "ok", .type = "text/plain"};
    if (path == fmt::format("/{}/GetServerSts.php", kLoginPath))
        return {.body = Json{{"update", world.staged["notice"].asInt()}, {"url", pagesUrl(world)}}.dump()};

    for (const std::string& language : kLanguages)
        for (const char* page : {"maintain.html", "update.html"})
            if (path == fmt::format("/pages/{}/{}", language, page))
                return serveFile(textFile(world, language, page), "text/html; charset=utf-8");

    for (const std::string& name : kForAllServers)
        if (path == fmt::format("/{}/config/{}.xml", kLoginPath, name))
            return serve(world, name, world.tables.locate(name));

    // The path names a server, but each of them gets the same file, and staged failures for a name
    // are used up across its addresses.
    for (const GameServer& server : kServers) {
        for (const std::string& name : kForOneServer)
            if (path == fmt::format("/{}/config/{}/{}.xml", server.path, server.id, name))
                return serve(world, name, world.tables.locate(name));
        for (const std::string& name : kTables)
            if (path == fmt::format("/{}/config2/{}.xml", server.path, name))
                return serve(world, name, world.tables.locate(name));
        // The staged entry goes by name alone, so a staged text is served for each of the
        // languages.
        for (const std::string& name : kTexts)
            for (const std::string& language : kLanguages)
                if (path == fmt::format("/{}/config2/localize/{}/{}.xml", server.path, language, name))
                    return serve(world, name, textFile(world, language, name + ".xml"));
    }
    return {kNotFound};
}

} // namespace server
