#include "game/app/inspect/GuideSight.h"

#include <cmath>

#include "engine/http/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/app/inspect/Targets.h"
#include "game/core/screen/Framework.h"
#include "game/data/player/user/UserProxy.h"
#include "game/view/guide/GuidePlacement.h"
#include "game/view/guide/QNPlayerGuide.h"

namespace velmora::inspect {
namespace {

// Less than a unit of overlap is rounding, not cover.
constexpr float kSlack = 1;

bool overlaps(const Rect& a, const Rect& b) {
    const Rect both = a.intersection(b);
    return both.width > kSlack && both.height > kSlack;
}

std::string units(const Rect& world) {
    return layoutRect(world).toString();
}

struct Covered {
    Rect box;
    std::string what;
};

// What she must leave clear, the most needed first: the step's own marks and every text in view on the dialog on top,
// then its buttons with their titles; or, with no dialog open, the step's marks, then the screen's texts.
std::array<std::vector<Covered>, 2> keptClear(const QNPlayerGuide& overlay, const std::vector<Seen>& all) {
    std::array<std::vector<Covered>, 2> kept;
    for (const Rect& mark : overlay.getMarks()) kept[0].push_back({mark, "the step's mark " + units(mark)});
    const Framework& framework = Framework::shared();
    const Dialog* dialog = framework.getTopDialog();
    const bool onDialog = dialog && !dialog->isClosed();
    const Node* top = onDialog ? dialog : framework.getCurState();
    if (!top) return kept;
    const int topDepth = depthOf(*top);
    for (const Seen& seen : all) {
        if (seen.depth != topDepth || !seen.isInView() || seen.faded || !seen.node->isWithin(*top)) continue;
        const Button* button = buttonOf(*seen.node);
        if (const Rect text = textBox(seen); !text.isEmpty()) {
            if (onDialog || !button)
                kept[onDialog && !button ? 0 : 1].push_back(
                    {text, fmt::format("\"{}\" {}", *textOf(*seen.node), units(text))});
        } else if (onDialog && button == seen.node) {
            kept[1].push_back({seen.shown, describe(*seen.node) + ' ' + units(seen.shown)});
        }
    }
    return kept;
}

// How many of those the rule finds her a place clear of, where she stands now.
std::size_t tiersWithRoom(const QNPlayerGuide& overlay, const std::array<std::vector<Covered>, 2>& kept) {
    const Node& space = *overlay.getPanel()->getParent();
    const Transform toSpace = space.nodeToWorld().inverse();
    std::vector<std::vector<Rect>> tiers(kept.size());
    for (std::size_t tier = 0; tier < kept.size(); ++tier)
        for (const Covered& covered : kept[tier]) {
            const Rect& box = covered.box;
            const float by = kGuideClearance;
            tiers[tier].push_back(toSpace.apply(Rect{box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by}));
        }
    const GuideShape shape{overlay.getPanel()->getContentSize(), overlay.getFigure()->getContentSize()};
    const Rect area = toSpace.apply(Director::shared().getVisibleRect());
    return placeGuide(shape, area, tiers, {}).kept;
}

} // namespace

Rect textBox(const Seen& seen) {
    const auto text = textOf(*seen.node);
    if (!text || text->empty()) return {};
    const auto* label = dynamic_cast<const Label*>(seen.node);
    const Rect box = label ? seen.node->nodeToWorld().apply(label->getTextBox()) : seen.box;
    return box.intersection(seen.shown);
}

Json guideCovers(const Json&) {
    QNPlayerGuide& overlay = QNPlayerGuide::shared();
    if (!overlay.isShown() || !overlay.isVisible() || !overlay.getPanel() || !HttpClient::shared().isIdle()) return {};
    // Where words changed in place, she sees it at her next look, within a tenth of a second: judge her after it.
    overlay.lookAgain();
    const std::vector<Seen> all = survey();
    const auto moving = [](const Seen& seen) {
        const auto* scroll = dynamic_cast<const ScrollView*>(seen.node);
        return scroll && !scroll->isSettled();
    };
    if (std::ranges::any_of(all, moving)) return {};
    const auto kept = keptClear(overlay, all);
    // She gives up the later ones only where the screen leaves no room clear of them.
    std::vector<Covered> clear = kept[0];
    if (tiersWithRoom(overlay, kept) == kept.size()) clear.insert(clear.end(), kept[1].begin(), kept[1].end());
    const std::pair<const char*, const Node*> parts[] = {{"picture", overlay.getFigure()},
                                                         {"panel", overlay.getPanel()}};
    for (const auto& [name, part] : parts) {
        if (!part->isVisible()) continue;
        const Rect box = part->worldBox();
        const auto covered = std::ranges::find_if(clear, [&](const Covered& kept) { return overlaps(box, kept.box); });
        if (covered == clear.end()) continue;
        const UserProxy& user = UserProxy::shared();
        return {{"trap", fmt::format("step {} of lesson {}: the guide's {} {} covers {}", user.lessonStep,
                                     user.lessonPart, name, units(box), covered->what)}};
    }
    return {};
}

} // namespace velmora::inspect
