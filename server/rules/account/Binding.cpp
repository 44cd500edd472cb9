// Tying an account to a mail address or a provider's id, and switching to the account that holds one.
#include "server/base/Secrets.h"
#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/account/Account.h"

namespace server {
namespace {

// Gives an account its mail address or provider id and lets a client move to the account that
// holds one. Binding and linking load the caller's account and go through `bind`, which keeps two
// records in step: the field on the account and the store's index from id to uid. The switch
// commands leave the caller's account alone and answer with the uid and a key of the holder.
constexpr int kFirstBindingGems = 50;

/// `key` names the parameter, the reply's member and the store's index of holders alike.
struct Identity {
    const char* key;
    // A pointer to member, so that one `bind`, `link` and `unlink` serve any of the identities.
    std::string Account::*field;
};
constexpr Identity kMail{"mail", &Account::mail};
constexpr Identity kFacebook{"fbid", &Account::fbid};
constexpr Identity kGoogle{"gpid", &Account::gpid};

Json bind(Context& c, Account& account, const Identity& identity, const std::string& id) {
    require(!id.empty());
    if (account.*identity.field != id) {
        // Checked before the first write, so an id that another account holds leaves store and
        // account as they were.
        require(c.store.get(identity.key, id).isNull(), Error::IdentityTaken);
        // Frees the former id, which another account may then take.
        c.store.erase(identity.key, account.*identity.field);
        c.store.put(identity.key, id, account.uid);
        account.*identity.field = id;
        // `bindTimes` counts across all identities and `unlink` keeps it. Mail first pays 50 gems,
        // Facebook afterwards pays none.
        if (account.bindTimes++ == 0) grant(c, Currency::Gems, kFirstBindingGems);
    }
    account.save(c.store);
    return playerInfo(c, {{identity.key, id}, {"bindTimes", account.bindTimes}});
}

Json bindMail(Context& c) {
    const std::string mail = mailOf(c.params);
    const std::size_t at = mail.find('@');
    // "a@b" passes; "@b" fails on the first test and "a@" on the second, as 1 + 1 is not below 2.
    require(at != std::string::npos && at > 0 && at + 1 < mail.size(), Error::BadMail);
    const std::string& password = c.params.text("password");
    require(!password.empty());

    Account account = Account::load(c.store, c.uid);
    // Stored by the save in `bind`, which also runs when the mail is unchanged: that changes the
    // password without counting a binding.
    account.passwordHash = secrets::hashPassword(password);
    Json data = bind(c, account, kMail, mail);
    data["player"]["info"]["password"] = password;
    return data;
}

template <const Identity& identity>
Json link(Context& c) {
    Account account = Account::load(c.store, c.uid);
    return bind(c, account, identity, c.params.text(identity.key));
}

template <const Identity& identity>
Json unlink(Context& c) {
    Account account = Account::load(c.store, c.uid);
    // The exchange empties the field and hands the former id to the erase in one step.
    c.store.erase(identity.key, std::exchange(account.*identity.field, ""));
    account.save(c.store);
    return playerInfo(c, {{identity.key, ""}, {"bindTimes", account.bindTimes}});
}

Json switchTo(Context& c, const Account& holder) {
    return {{"player", {{"info", {{"uid", std::to_string(holder.uid)}, {"key", holder.issueKey(c.store)}}}}}};
}

Json switchByMail(Context& c) {
    return switchTo(c, Account::byMailAndPassword(c.store, c.params));
}

template <const Identity& identity>
Json switchById(Context& c) {
    // The index holds the uid that `bind` put there; null means that no account holds the id.
    const Json holder = c.store.get(identity.key, c.params.text(identity.key));
    require(!holder.isNull(), Error::UnknownIdentity);
    return switchTo(c, Account::load(c.store, holder.asInt()));
}

const Feature feature([](Rules& rules) {
    rules.command("BindMail", bindMail, CommandKind::Secret);
    rules.command("LinkToFBID", link<kFacebook>);
    rules.command("LinkToGPID", link<kGoogle>);
    rules.command("UnLinkWithFBID", unlink<kFacebook>);
    rules.command("UnLinkWithGPID", unlink<kGoogle>);
    rules.command("Link", switchByMail, CommandKind::Secret);
    rules.command("LinkWithFBID", switchById<kFacebook>, CommandKind::Secret);
    rules.command("LinkWithGPID", switchById<kGoogle>, CommandKind::Secret);
    rules.playerData +=
        [](Context& c, Json& data) { data["player"]["base"]["bindTimes"] = Account::load(c.store, c.uid).bindTimes; };
});

} // namespace
} // namespace server
