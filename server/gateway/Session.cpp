/*
 * Keeps one record per account and hands out strings of the form uid.serial.token.digest. A
 * command resumes the session, may find its earlier reply with `repeatOf`, and otherwise ends in
 * `answer`, which raises the serial and stores the record.
 */
#include "server/gateway/Session.h"

#include "server/base/Error.h"
#include "server/base/Secrets.h"

#include <fmt/format.h>

#include <sstream>

namespace server {

// Writes nothing itself: the older session's record is replaced when `answer` stores this one.
Session Session::open(int uid) {
    Session session;
    session.mUid = uid;
    session.mToken = secrets::token();
    session.mRecord["salt"] = secrets::token();
    session.mRecord["token"] = secrets::digest(session.mRecord["salt"].asText(), session.mToken);
    return session;
}

Session Session::resume(Store& store, const std::string& auth) {
    Session session;
    int serial = 0;
    char dot = 0;
    std::istringstream parts(auth);
    std::getline(parts >> session.mUid >> dot >> serial >> dot, session.mToken, '.');

    session.mRecord = store.get("session", std::to_string(session.mUid));
    const Json& record = session.mRecord;
    // The first test ties the token to the stored session, the second rebuilds the whole string,
    // so a changed serial or loosely parsed spelling is refused too.
    require(secrets::equal(record["token"].asText(), secrets::digest(record["salt"].asText(), session.mToken)) &&
                secrets::equal(auth, session.auth(serial)),
            Error::Auth);
    return session;
}

Json Session::repeatOf(std::string_view request) const {
    if (mRecord["request"].asText() != secrets::digest(mToken, request)) return {};
    return Json(mRecord["reply"]).merge({{"auth", auth(mRecord["serial"].asInt())}});
}

void Session::answer(Store& store, std::string_view request, Json& data) {
    const int serial = mRecord["serial"].asInt() + 1;
    mRecord["serial"] = serial;
    if (!request.empty()) {
        mRecord["request"] = secrets::digest(mToken, request);
        // Copied before "auth" is added; `repeatOf` signs its own.
        mRecord["reply"] = data;
    }
    store.put("session", std::to_string(mUid), mRecord);
    data["auth"] = auth(serial);
}

std::string Session::auth(int serial) const {
    const std::string claim = fmt::format("{}.{}.{}", mUid, serial, mToken);
    return claim + "." + secrets::digest(mRecord["salt"].asText(), claim);
}

} // namespace server
