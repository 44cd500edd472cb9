// What the game has sent to the server, or asked of the host, since the script last listed it.
#pragma once

#include "host/drive/Script.h"

namespace host {

class Record {
public:
    void add(std::string name, Json arguments) { mEntries.push_back({std::move(name), std::move(arguments)}); }

    // Ticks off the oldest entry of that name that has all the wanted members, so that each satisfies one expectation.
    void expect(const std::string& name, const Json& wanted);
    void expectNone(const std::string& name, const Json& wanted) const;
    // A member of the newest entry of that name as it was sent, secrets included: only the secrets test asks for one.
    Json reveal(const std::string& name, const std::string& member) const;
    // Empties the record. Secrets are hidden.
    std::vector<std::pair<std::string, Json>> take();

private:
    struct Entry {
        std::string name;
        Json arguments;
        bool ticked = false;

        bool matches(const std::string& wantedName, const Json& wanted) const;
    };

    std::vector<Entry> mEntries;
};

// The envelope in the body of a command; null for any other body.
Json envelopeOf(std::string_view body);

} // namespace host
