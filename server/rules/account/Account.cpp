/*
 * Creates, loads and saves accounts, and checks passwords and login keys. The store finds an
 * account by uid, and a mail address leads to the uid first.
 */
#include "server/rules/account/Account.h"

#include "server/base/Error.h"
#include "server/base/Secrets.h"

namespace server {

Account Account::create(Store& store) {
    Account account{.uid = store.next("uid"), .salt = secrets::token()};
    // Saved at once, so that load() finds the new uid.
    account.save(store);
    return account;
}

Account Account::load(Store& store, int uid) {
    const Json saved = store.get("account", std::to_string(uid));
    require(!saved.isNull(), Error::WrongLogin);
    return fromSaved<Account>(saved);
}

Account Account::byMailAndPassword(Store& store, const Params& params) {
    // An unknown mail and a wrong password give the same error.
    Account account = load(store, store.get("mail", mailOf(params)).asInt());
    require(secrets::isPassword(account.passwordHash, params.text("password")), Error::WrongLogin);
    return account;
}

void Account::save(Store& store) const {
    store.put("account", std::to_string(uid), toSaved(*this));
}

std::string Account::issueKey(Store& store) const {
    std::string key = secrets::token();
    // Only a digest is stored, so the key itself exists just in the returned string. The digest
    // depends on the salt: changing an account's salt would make its earlier keys stop matching.
    store.put("key", secrets::digest(salt, key), uid);
    return key;
}

bool Account::hasKey(Store& store, const std::string& key) const {
    return store.get("key", secrets::digest(salt, key)) == uid;
}

void Account::fields(Archive& a) {
    a("uid", uid)("salt", salt)("mail", mail)("passwordHash", passwordHash)("fbid", fbid)("gpid", gpid);
    a("bindTimes", bindTimes)("hasLoaded", hasLoaded)("banned", banned);
}

std::string mailOf(const Params& params) {
    std::string mail = params.text("mail");
    // The cast to unsigned char is needed because std::tolower is undefined for negative values.
    for (char& letter : mail) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return mail;
}

} // namespace server
