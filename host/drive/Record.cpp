/*
 * Keeps named entries with JSON arguments and checks them against what a script expects. An
 * expectation ticks the entry it finds, so one entry can't satisfy two expectations, and taking
 * the entries empties the record. Listings and error messages pass through a filter that hides
 * secret members, while reveal hands out the plain value. Apart from that, a form body is decoded
 * into JSON.
 */
#include "host/drive/Record.h"

#include <algorithm>
#include <charconv>

namespace host {

namespace {

// Judges by the ending, whatever the case: "accessToken" is hidden, "tokenCount" is not.
bool isSecret(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::array kEndings{"password", "passwd", "pw", "pwd", "key", "auth", "token", "receipt", "orderid"};
    return std::ranges::any_of(kEndings, [&](const char* ending) { return name.ends_with(ending); });
}

Json withoutSecrets(Json value) {
    constexpr const char* kHidden = "(hidden)";
    if (value.isArray()) {
        Json shown = Json::array();
        for (const Json& element : value.elements()) shown.append(withoutSecrets(element));
        return shown;
    }
    // The loop runs over a copy of the members, since value is changed inside it. A secret member
    // is replaced whole, even when it is an object or array.
    for (const auto& [name, member] : Json::Object(value.members()))
        value.set(name, isSecret(name) ? kHidden : withoutSecrets(member));
    if (value["name"] == Json("BuyMoneyStatistic")) value.set("value", kHidden); // it holds the order id
    return value;
}

// Objects match in part, at every depth: wanted {"a":1} accepts {"a":1,"b":2}, and an empty object
// accepts anything. Other values, arrays included, must be equal.
bool holds(const Json& value, const Json& wanted) {
    if (!wanted.isObject()) return value == wanted;
    return std::ranges::all_of(wanted.members(),
                               [&](auto& member) { return holds(value[member.first], member.second); });
}

} // namespace

bool Record::Entry::matches(const std::string& wantedName, const Json& wanted) const {
    return !ticked && name == wantedName && holds(arguments, wanted);
}

// Ticks the first match in the record's order, so expecting the same thing twice needs two
// entries.
void Record::expect(const std::string& name, const Json& wanted) {
    std::vector<std::string> instead;
    for (Entry& entry : mEntries) {
        if (entry.matches(name, wanted)) {
            entry.ticked = true;
            return;
        }
        // Arguments are shown only for entries of the wanted name, where they explain the
        // mismatch; others give just their name, once.
        std::string text = entry.name == name ? name + withoutSecrets(entry.arguments).toString() : entry.name;
        if (!entry.ticked && !std::ranges::count(instead, text)) instead.push_back(std::move(text));
    }
    throw CommandError("no such {}; found instead: [{}]", name, fmt::join(instead, ", "));
}

// Ticked entries don't count, so after an expect this checks that there was no further one.
void Record::expectNone(const std::string& name, const Json& wanted) const {
    for (const Entry& entry : mEntries)
        if (entry.matches(name, wanted))
            throw CommandError("found {}{}", name, withoutSecrets(entry.arguments).toString());
}

// Searches from the back for the newest entry, ticked or not.
Json Record::reveal(const std::string& name, const std::string& member) const {
    const auto newest =
        std::find_if(mEntries.rbegin(), mEntries.rend(), [&](const Entry& entry) { return entry.name == name; });
    if (newest != mEntries.rend()) return newest->arguments[member];
    throw CommandError("no such {}", name);
}

std::vector<std::pair<std::string, Json>> Record::take() {
    std::vector<std::pair<std::string, Json>> listed;
    // The exchange empties the record before the listing is built, so later expectations see only
    // newer entries.
    for (const Entry& entry : std::exchange(mEntries, {}))
        listed.emplace_back(entry.name, withoutSecrets(entry.arguments));
    return listed;
}

// Gives an empty Json when the field is absent or its text doesn't parse.
Json envelopeOf(std::string_view body) {
    constexpr std::string_view kField = "params=";
    if (!body.starts_with(kField)) return {};
    std::string text;
    for (std::size_t i = kField.size(); i < body.size(); ++i) {
        unsigned char byte = body[i];
        // An escape needs two characters after the percent sign: "%7B" becomes "{", while a
        // percent sign too near the end is kept as it is.
        if (byte == '%' && i + 2 < body.size()) {
            std::from_chars(&body[i + 1], &body[i + 1] + 2, byte, 16);
            i += 2;
        }
        text += static_cast<char>(byte);
    }
    return Json::parse(text).value_or(Json());
}

} // namespace host
