// The command-line options that both hosts have.
#pragma once

#include <cxxopts.hpp>
#include <filesystem>
#include <optional>

namespace host {

struct CommonOptions {
    int width = 0, height = 0; // 0 when not given
    std::string language;      // as a phone reports it; empty when not given
    std::filesystem::path data;
    std::string server;
    std::string player;
};

// Adds the common options to a program's own, and reads the command line. Throws on a bad option.
// None after `--help` or `--version`, which it has answered.
std::optional<cxxopts::ParseResult> parseOptions(cxxopts::Options& options, int argc, char** argv,
                                                 CommonOptions& common);

// The phone's name for a language that --lang names ("zh_cn"; also the phone's own "zh_CN"). Throws for a language
// that the game does not have, rather than falling back to English without a word.
std::string chosenLanguage(const std::string& name);

// The name that --lang takes for the phone's name of a language: "zh_cn" for "zh_CN".
std::string languageOption(const std::string& device);

// The phone's name for the game's language nearest to a locale such as "zh_TW.UTF-8".
std::string deviceLanguage(std::string locale);

} // namespace host
