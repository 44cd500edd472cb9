/*
 * Gathers a layout's named nodes and its buttons with actions, then finds them by name and
 * connects handlers to them. What is missing is logged as a content error and does not stop the
 * program. `reportUnhandledActions` belongs after the last `connect`, since it lists the buttons
 * that no call has struck off.
 */
#include "engine/layout/Binder.h"

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/text/AtlasLabel.h"
#include "engine/ui/Button.h"

namespace engine::layout {
namespace {

struct Translator : Singleton<Translator> {
    std::function<std::string(const std::string&)> function;
};

} // namespace

void setTranslator(std::function<std::string(const std::string&)> translator) {
    Translator::shared().function = std::move(translator);
}

// Without a translator the key itself is the text; an empty key never reaches the translator.
std::string translate(const std::string& key) {
    const auto& translator = Translator::shared().function;
    return translator && !key.empty() ? translator(key) : key;
}

// An element can enter both lists. Name and action must be set beforehand, as they decide here
// whether it is kept.
void Binder::offer(Node& element) {
    if (!element.getName().empty()) mNamed.emplace_back(&element);
    if (auto* button = dynamic_cast<Button*>(&element); button && !button->getActionName().empty()) {
        mButtons.emplace_back(button);
        mUnhandled.emplace_back(button);
    }
}

std::string Binder::numbered(std::string_view pattern, int number) {
    constexpr std::string_view kSlot = "%d";
    std::string name(pattern);
    // Only the first slot is replaced: "slot%d" with 3 gives "slot3". Without a slot `find` gives
    // `npos`, which `min` turns into the length, so the number is appended and "slot" gives
    // "slot3" too.
    return name.replace(std::min(name.find(kSlot), name.size()), kSlot.size(), std::to_string(number));
}

// Of several nodes with the same name, the first offered is found.
Node* Binder::find(std::string_view name) const {
    const auto found = std::ranges::find(mNamed, name, &Node::getName);
    return found == mNamed.end() ? nullptr : found->get();
}

// Compares exact types, so a class derived from one of these gets null as well.
Ref<Node> Binder::blankOf(const std::type_info& type) {
    if (type == typeid(ParticleSystem)) return make<ParticleSystem>(ParticleRecipe{});
    if (type == typeid(AtlasLabel)) return make<AtlasLabel>("", Size{1, 1}, '0');
    return nullptr;
}

Node* Binder::standIn(std::string_view name, const std::type_info& type, const Ref<Node>& node) {
    log::contentError("{}: no {} named \"{}\"", mLayoutName, typeName(type), name);
    Node* hideout = mRoot.addChild(Node::create());
    hideout->setVisible(false);
    return hideout->addChild(node);
}

// Every button with this action gets the handler, and a later call replaces it. Only `mUnhandled`
// shrinks, so the loop over `mButtons` is undisturbed.
void Binder::connect(std::string_view name, const Callback<Button&>& handler) {
    for (const auto& node : mButtons) {
        auto& button = static_cast<Button&>(*node);
        if (button.getActionName() != name) continue;
        button.setHandler(handler);
        std::erase(mUnhandled, node);
    }
}

void Binder::reportUnhandledActions() const {
    for (const auto& node : mUnhandled)
        log::contentError("{}: no handler for the action \"{}\"", mLayoutName,
                          static_cast<Button&>(*node).getActionName());
}

} // namespace engine::layout
