// An account's one open session. It signs the "auth" values that it hands out, so all of them stay valid although
// none is stored, and it keeps the last reply in case that was lost.
#pragma once

#include "server/world/Store.h"

namespace server {

class Session {
public:
    /// Ends the account's older session.
    static Session open(int uid);
    /// Refuses a value that the open session did not issue.
    static Session resume(Store& store, const std::string& auth);

    int uid() const { return mUid; }
    /// The "data" that answered this very text last time, or null.
    Json repeatOf(std::string_view request) const;
    /// Stores the session and adds a fresh "auth" to `data`. An empty `request` is not kept.
    void answer(Store& store, std::string_view request, Json& data);

private:
    std::string auth(int serial) const;

    int mUid = 0;
    std::string mToken; ///< Travels in every "auth" and is never stored, so the database alone yields none.
    Json mRecord;
};

} // namespace server
