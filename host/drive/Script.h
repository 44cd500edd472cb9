// The driver's language: a command a line, made of words, "quoted texts" and a rest of free text or JSON.
#pragma once

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Json.h"

namespace host {

using engine::Json;

// Ends a command with "ok": false.
struct CommandError : std::runtime_error {
    template <class... Args>
    explicit CommandError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// A lesson's step that leaves no way on, or one that has a way on besides its own. Every run fails at once on it,
// whatever it plays.
struct LessonTrap : CommandError {
    LessonTrap(std::string_view kind, const std::string& fault) : CommandError("a lesson's {}: {}", kind, fault) {}
};

// Without its comment and the blanks around it. A `#` inside a word or a quoted text starts no comment.
std::string stripComment(std::string_view line);

// Each reader takes the next argument, and throws when that is missing or malformed.
class Arguments {
public:
    explicit Arguments(std::string_view text) : mRest(text) { skipBlanks(); }

    bool isEmpty() const { return mRest.empty(); }
    bool startsWithNumber() const;
    // A word or a quoted text.
    std::string word();
    double number();
    double number(double fallback) { return isEmpty() ? fallback : number(); }
    int count();
    // {"text": …} when quoted, else {"name": …}.
    Json target();
    // All that is left; unquoted if it is one quoted text.
    std::string rest();
    Json json();
    void expectEnd() const;

private:
    void skipBlanks();

    std::string_view mRest;
};

} // namespace host
