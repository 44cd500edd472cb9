/*
 * Reads the options shared by the hosts into CommonOptions and translates between language names.
 * parseOptions lets cxxopts fill in the raw texts, answers help and version, and then checks the
 * values that were given, throwing std::runtime_error on a bad one. The language functions share
 * the table kLanguages, except deviceLanguage, which goes by the start of a locale.
 */
#include "host/services/Options.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace host {

namespace {

constexpr int kSmallestSide = 64, kLargestSide = 8192;

// The game's languages: the name that --lang takes, and the phone's name for it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kLanguages{
    {{"en_us", "en"}, {"zh_cn", "zh_CN"}, {"zh_tw", "zh_TW"}}};

std::string lowered(std::string text) {
    // Makes zh-TW and ZH_tw both zh_tw. The parameter is unsigned because tolower is undefined for
    // negative values.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return c == '-' ? '_' : std::tolower(c); });
    return text;
}

void readSize(const std::string& text, CommonOptions& common) {
    char rest = 0;
    const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    // The extra %c catches trailing text: 800x600 fills two fields, 800x600a three. Five digits at
    // most keep the numbers within an int, and a sixth digit breaks the match.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &common.width, &common.height, &rest) != 2 || !fits(common.width) ||
        !fits(common.height))
        throw std::runtime_error(
            fmt::format("--size takes WxH, each from {} to {}, not '{}'", kSmallestSide, kLargestSide, text));
}

} // namespace

std::optional<cxxopts::ParseResult> parseOptions(cxxopts::Options& options, int argc, char** argv,
                                                 CommonOptions& common) {
    // These are kept apart because they need checking or converting first, while server and player
    // are written straight into common.
    std::string size, language, data;
    auto add = options.add_options();
    add("size", "The frame's size", cxxopts::value(size), "WxH");
    add("lang", "en_us, zh_cn or zh_tw", cxxopts::value(language), "L");
    add("data", "Where the game and its server keep their files", cxxopts::value(data), "DIR");
    add("server", "Use this server, and start none", cxxopts::value(common.server), "HOST:PORT");
    add("player", "How new accounts start: new, schooled, pupil, novice or veteran", cxxopts::value(common.player),
        "PRESET");
    add("version", "Show the version");
    add("h,help", "Show this help");

    cxxopts::ParseResult given = options.parse(argc, argv);
    // Answered before the checks below, so --help works even beside a size or language that they
    // would refuse. Help wins when both are given.
    if (given.count("help") || given.count("version")) {
        fmt::print("{}", given.count("help") ? options.help() : options.program() + " " VELMORA_VERSION "\n");
        return std::nullopt;
    }
    if (!given.unmatched().empty()) throw std::runtime_error("unexpected argument '" + given.unmatched()[0] + "'");
    if (given.count("size")) readSize(size, common);
    if (given.count("lang")) common.language = chosenLanguage(language);
    // Checked only when given, so a value that the caller had set beforehand is not questioned.
    if (given.count("player") &&
        !std::set<std::string>{"new", "schooled", "pupil", "novice", "veteran"}.contains(common.player))
        throw std::runtime_error("--player takes new, schooled, pupil, novice or veteran, not '" + common.player + "'");
    if (given.count("server") && common.server.find(':') == std::string::npos)
        throw std::runtime_error("--server takes HOST:PORT, not '" + common.server + "'");
    // Set even when --data is absent: the path is then empty, and replaces one that the caller had
    // set.
    common.data = data;
    return given;
}

std::string chosenLanguage(const std::string& name) {
    const std::string wanted = lowered(name);
    // Either name is accepted in any case, with a hyphen or an underscore: en and EN-US both give
    // en.
    for (const auto& [option, device] : kLanguages)
        if (wanted == option || wanted == lowered(std::string(device))) return std::string(device);
    throw std::runtime_error("--lang takes en_us, zh_cn or zh_tw, not '" + name + "'");
}

std::string languageOption(const std::string& device) {
    // Compares exactly, unlike chosenLanguage, and returns an unknown name unchanged instead of
    // throwing.
    for (const auto& [option, phone] : kLanguages)
        if (device == phone) return std::string(option);
    return device;
}

std::string deviceLanguage(std::string locale) {
    locale = lowered(std::move(locale));
    // Any language but Chinese becomes English, including a locale such as C or an empty one.
    if (!locale.starts_with("zh")) return "en";
    // Only the start counts, so an encoding at the end does no harm: zh_TW.UTF-8 and zh-Hant-HK
    // give zh_TW, while zh_SG and plain zh give zh_CN.
    const bool isTraditional =
        locale.starts_with("zh_tw") || locale.starts_with("zh_hk") || locale.starts_with("zh_hant");
    return isTraditional ? "zh_TW" : "zh_CN";
}

} // namespace host
