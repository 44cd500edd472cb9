/*
 * Cuts a command line into arguments. stripComment first removes the comment and the outer blanks,
 * then an Arguments object moves its view mRest forward as its readers take words, numbers or the
 * whole rest. After a word the blanks are skipped too, so an empty mRest means that no argument is
 * left. The view does not own its text: the string given to the constructor must outlive the
 * object.
 */
#include "host/drive/Script.h"

#include <charconv>

namespace host {

namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr double kLargestNumber = 1e9;

// The length of the quoted text at the start, with both quotes; none when it is not closed.
std::optional<std::size_t> quotedLength(std::string_view text) {
    // A backslash skips the byte after it, so an escaped quote does not close the text: "a\"b" has
    // length 6.
    for (std::size_t i = 1; i < text.size(); i += text[i] == '\\' ? 2 : 1)
        if (text[i] == '"') return i + 1;
    return std::nullopt;
}

} // namespace

std::string stripComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Moves to the closing quote, and the loop steps past it. An unclosed quote adds 0 and is
        // passed over like any other character.
        if (line[i] == '"')
            i += quotedLength(line.substr(i)).value_or(1) - 1;
        else if (line[i] == '#' && (i == 0 || kBlanks.find(line[i - 1]) != kBlanks.npos))
            line = line.substr(0, i);
    }
    line = line.substr(0, line.find_last_not_of(kBlanks) + 1);
    return std::string(line.substr(std::min(line.find_first_not_of(kBlanks), line.size())));
}

bool Arguments::startsWithNumber() const {
    return !isEmpty() && std::string_view("-.0123456789").find(mRest.front()) != mRest.npos;
}

std::string Arguments::word() {
    if (isEmpty()) throw CommandError("an argument is missing");
    const bool isQuoted = mRest.front() == '"';
    // An unclosed quote takes everything left, which then fails to parse as JSON below.
    const std::string_view token =
        mRest.substr(0, isQuoted ? quotedLength(mRest).value_or(mRest.size()) : mRest.find_first_of(kBlanks));
    mRest.remove_prefix(token.size());
    skipBlanks();
    if (!isQuoted) return std::string(token);
    const auto text = Json::parse(fmt::format("[{}]", token));
    if (!text) throw CommandError("malformed text {}", token);
    return (*text)[0].asString();
}

double Arguments::number() {
    const std::string text = word();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be the string's terminating null, so "5x" is refused. The negated comparison
    // also refuses NaN, for which <= is false.
    if (error != std::errc() || *end || !(std::abs(value) <= kLargestNumber))
        throw CommandError("a number is needed, not {}", text);
    return value;
}

int Arguments::count() {
    const double value = number();
    if (value < 1 || value != std::floor(value)) throw CommandError("a whole number from 1 is needed, not {}", value);
    // Fits an int, since number() has already limited the value to 1e9.
    return static_cast<int>(value);
}

Json Arguments::target() {
    // Looked up before word() consumes the quote that decides it.
    const char* kind = mRest.starts_with('"') ? "text" : "name";
    return {{kind, word()}};
}

std::string Arguments::rest() {
    // "a b" alone loses its quotes, but "a" b stays as written. When nothing is left, word()
    // throws the error for a missing argument.
    if (isEmpty() || (mRest.starts_with('"') && quotedLength(mRest) == mRest.size())) return word();
    return std::string(std::exchange(mRest, {}));
}

Json Arguments::json() {
    const std::string text = rest();
    const auto value = Json::parse(text);
    if (!value || !value->isObject()) throw CommandError("a JSON object is needed, not {}", text);
    return *value;
}

void Arguments::expectEnd() const {
    if (!isEmpty()) throw CommandError("unexpected argument {}", mRest);
}

void Arguments::skipBlanks() {
    mRest.remove_prefix(std::min(mRest.find_first_not_of(kBlanks), mRest.size()));
}

} // namespace host
