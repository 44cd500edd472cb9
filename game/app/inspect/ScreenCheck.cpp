#include "game/app/inspect/ScreenCheck.h"

#include <cctype>
#include <set>

#include "engine/input/TouchDispatcher.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/app/inspect/Overlaps.h"
#include "game/app/inspect/Targets.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/FriendCode.h"
#include "game/core/text/LocalString.h"
#include "game/widgets/Badges.h"

namespace velmora::inspect {

namespace {

constexpr float kSlack = 2; // units that a text may stick out: its box is a little larger than its ink

bool sticksOut(const Rect& box, const Rect& room) {
    const Rect inside = box.intersection(room);
    return box.width - inside.width > kSlack || box.height - inside.height > kSlack;
}

// Tries a real touch, and takes it back.
std::optional<std::string> reachFault(const Seen& seen) {
    if (!seen.isInView())
        return seen.clipped ? std::nullopt : std::optional(describe(*seen.node) + " lies outside the screen");
    TouchDispatcher& touches = TouchDispatcher::shared();
    touches.began(seen.shown.center());
    // What lies in the top layer, such as the tutorial, blocks on purpose.
    const bool isCovered = std::ranges::any_of(
        touches.getClaimants(), [](const auto& taker) { return taker->isWithin(*Framework::shared().getLayerTop()); });
    auto fault = isCovered ? std::nullopt : whyTouchMisses(*seen.node);
    touches.cancelled();
    return fault;
}

// A figure of five digits or more that is written without the language's thousands separators: "20000". Not a friend
// code, which a player types rather than reads as an amount, nor a hero's attack, defence or life, which are printed
// short ("99999", then "100.0k"; a helper's "+99999") so that they fit their fields.
std::optional<std::string_view> ungroupedFigure(std::string_view text, const Node& node) {
    constexpr std::size_t kLongestUngrouped = 4;
    static const std::set<std::string, std::less<>> kShortValues{"mAttack", "mDefense", "mLife"};
    if (gIsValidFidByS(text) == 0) return std::nullopt;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const std::string_view value = text.starts_with('+') ? text.substr(1) : text;
    if (kShortValues.contains(node.getName()) && !value.empty() && std::ranges::all_of(value, isDigit))
        return std::nullopt;
    for (std::size_t at = 0; at < text.size();) {
        if (!isDigit(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && isDigit(text[end])) ++end;
        if (end - at > kLongestUngrouped) return text.substr(at, end - at);
        at = end;
    }
    return std::nullopt;
}

} // namespace

ScreenCheck::ScreenCheck() {
    LocalString::shared().onMissing = {this, [this](std::string_view key) { mMissingKeys.emplace(key); }};
}

bool ScreenCheck::isRawKey(const std::string& text) const {
    if (mMissingKeys.contains(text)) return true;
    // Some keys are numbers ("150"), and a number shown is an amount, not a key.
    if (!text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) != 0; })) return false;
    // A key that was never looked up; unless it is a word that some text of this language reads as well.
    const auto& texts = LocalString::shared().texts();
    return texts.contains(text) && std::ranges::none_of(texts, [&](const auto& entry) { return entry.second == text; });
}

std::optional<std::string> ScreenCheck::textFault(const Seen& seen) const {
    const auto text = textOf(*seen.node);
    if (!text || text->empty() || seen.faded) return std::nullopt;
    const auto fault = [&](std::string_view what) {
        return fmt::format("\"{}\" of {} {}", *text, describe(*seen.node), what);
    };
    if (isRawKey(*text)) return fault("is a text key");
    const Button* button = buttonOf(*seen.node);
    // A caption of blanks leaves a button that says nothing; a badge is shown only to count something.
    if (button && button->getTitle() == *text &&
        std::ranges::all_of(*text, [](unsigned char c) { return std::isspace(c); }))
        return fault("is the blank title of a button");
    if (*text == "0" && dynamic_cast<const Count*>(seen.node->getParent()))
        return fault("is a badge that counts nothing");
    if (const auto figure = ungroupedFigure(*text, *seen.node))
        return fault(fmt::format("holds the figure {} without thousands separators", *figure));
    if (const auto* label = dynamic_cast<const Label*>(seen.node); label && label->overflows())
        return fault("overflows its box");
    const Rect written = writtenBox(seen);
    if (button && button->getTitle() == *text && written.width > button->worldBox().width + kSlack)
        return fault("is wider than its button");
    if (!seen.clipped && sticksOut(written, seen.shown)) return fault("overflows the screen");
    return std::nullopt;
}

std::vector<std::string> ScreenCheck::findFaults() const {
    std::vector<std::string> faults;
    const Node* top = topScreen();
    if (!top) return faults;
    const int topDepth = depthOf(*top);
    const std::vector<Seen> all = survey();
    for (const Seen& seen : all) {
        if (seen.depth != topDepth || !seen.node) continue;
        const auto* button = dynamic_cast<const Button*>(seen.node);
        const auto fault =
            button && button->isEnabled() && button->isTouchEnabled() ? reachFault(seen) : textFault(seen);
        if (fault) faults.push_back(*fault);
    }
    std::ranges::move(overlapFaults(all, topDepth), std::back_inserter(faults));
    return faults;
}

} // namespace velmora::inspect
