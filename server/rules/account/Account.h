// An account: who may play a character, and how they prove it.
#pragma once

#include "server/base/Archive.h"
#include "server/base/Params.h"
#include "server/world/Store.h"

namespace server {

struct Account {
    int uid = 0;
    std::string salt;
    std::string mail;
    std::string passwordHash;
    std::string fbid;
    std::string gpid;
    int bindTimes = 0;
    bool hasLoaded = false;
    bool banned = false;

    static Account create(Store& store);
    /// Both refuse as a wrong login.
    static Account load(Store& store, int uid);
    static Account byMailAndPassword(Store& store, const Params& params);
    void save(Store& store) const;

    /// A further login key; earlier ones stay valid.
    std::string issueKey(Store& store) const;
    bool hasKey(Store& store, const std::string& key) const;

    void fields(Archive& a);
};

/// The parameter "mail", in lower case.
std::string mailOf(const Params& params);

} // namespace server
