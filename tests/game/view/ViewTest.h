// The game launched headless, with helpers to open screens and reach their members by name.
#pragma once

#include <regex>

#include "engine/base/Log.h"
#include "engine/base/World.h"
#include "engine/http/HttpClient.h"
#include "engine/layout/Layout.h"
#include "engine/render/Texture.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "game/app/Application.h"
#include "game/app/SceneManager.h"
#include "game/core/screen/Framework.h"
#include "game/widgets/ProgressText.h"
#include "tests/game/view/FinishedLessons.h"
#include "tests/support/SceneTest.h"

namespace velmora {

// The registry, noting each screen that is asked for, built or not.
class RecordingScreens : public SceneManager {
public:
    explicit RecordingScreens(std::vector<std::string>& asked) : mAsked(asked) {}
    Ref<Node> getState(const std::string& name) override {
        mAsked.push_back(name);
        return SceneManager::getState(name);
    }
    Ref<Dialog> getDialog(const std::string& name) override {
        mAsked.push_back(name);
        return layout::isRegistered(name) ? SceneManager::getDialog(name) : nullptr;
    }

private:
    std::vector<std::string>& mAsked;
};

struct ViewTest : SceneTest {
    // The screens run on a clock that stands still, so that no second passes in the middle of a test and ticks
    // regeneration or a countdown on its own. A test that needs time to pass sets a clock of its own.
    static constexpr double kStillSecond = 1.8e9;

    ViewTest() {
        World::shared().setClock([] { return kStillSecond; });
        Application::shared().launch();
        finishLessons();
        // The screens under test stand alone, not over the login screen that the launch opens and its requests.
        if (Node* login = Framework::shared().getCurState()) login->removeFromParent();
        // The launch's requests find no server. Settle them now, however fast the network fails, so that no test
        // meets their retry alert at a later frame.
        HttpClient::shared().waitForAnswers();
        frames(1);
        for (Dialog* top = Framework::shared().getTopDialog(); top; top = Framework::shared().getTopDialog())
            top->close();
    }

    // From here on, the names of the screens asked for.
    std::vector<std::string>& recordScreens() {
        Framework::shared().setStateManager(std::make_unique<RecordingScreens>(asked));
        return asked;
    }

    template <class T = Dialog>
    static T& open(const std::string& name, Value data = {}) {
        Framework::shared().popup(name, std::move(data));
        return dynamic_cast<T&>(*Framework::shared().getTopDialog());
    }
    static Node* find(Node& node, const std::string& name) {
        if (node.getName() == name) return &node;
        for (const auto& child : node.getChildren())
            if (Node* found = find(*child, name)) return found;
        return nullptr;
    }
    template <class T>
    static T& member(Node& root, const std::string& name) {
        return dynamic_cast<T&>(*find(root, name));
    }
    static Vec2 middleOf(const Node& node) { return node.convertToWorldSpace(node.getContentSize().center()); }

    // The picture a sprite was last given, also when that is one of the families below and is missing.
    static bool showsPicture(const Sprite& sprite, const std::string& name) {
        const Texture* texture = sprite.getTexture();
        const std::string file = texture ? texture->getFile() : "";
        if (file.ends_with("/" + name) || file == name) return true;
        const std::vector<std::string> errors = log::takeContentErrors();
        return std::ranges::any_of(
            errors, [&](const std::string& error) { return error.find('"' + name + '"') != std::string::npos; });
    }

    // The pictures of items, equipment, faces and titles come with their own families of art; a tree may lack them.
    static void forgiveFamilyPictures() {
        static const std::regex kFamilies(
            R"re(picture "(i\d+\.(png|jpg)|e\d+\.png|avatar_\d+\.jpg|title_\d+\.png)")re");
        for (const std::string& error : log::takeContentErrors())
            if (!std::regex_search(error, kFamilies)) ADD_FAILURE() << "content error: " << error;
    }

    // Every text that shows under `root` lies on `card`, `margin` units clear of its edge, where its frame is drawn.
    // Answers how many it saw.
    static int expectTextsClearOfEdge(const Node& root, const Node& card, float margin) {
        int seen = 0;
        const Rect box = card.worldBox();
        const Rect inner{box.x + margin, box.y + margin, box.width - 2 * margin, box.height - 2 * margin};
        const auto visit = [&](const auto& self, const Node& node) -> void {
            if (!node.isVisible()) return;
            if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->getString().empty()) {
                ++seen;
                const Rect text = label->worldBox();
                EXPECT_TRUE(inner.contains({text.x, text.y}) && inner.contains({text.right(), text.top()}))
                    << label->getName() << " \"" << label->getString() << "\" at " << text.x << "," << text.y << " "
                    << text.width << "x" << text.height << " on a card inside " << inner.x << "," << inner.y << " "
                    << inner.width << "x" << inner.height;
            }
            for (const auto& child : node.getChildren()) self(self, *child);
        };
        visit(visit, root);
        return seen;
    }

    // A bar's text lies wholly on its bar or wholly beside it, never across its edge.
    static void expectTextOffTheBarsEdge(const ProgressText& bar) {
        const Rect text = bar.label->worldBox(), fill = bar.timer->worldBox();
        const bool within = text.y >= fill.y - 0.5f && text.top() <= fill.top() + 0.5f;
        const bool beside = text.top() <= fill.y + 0.5f || text.y >= fill.top() - 0.5f;
        EXPECT_TRUE(within || beside) << '"' << bar.label->getString() << "\" spans " << text.y << " to " << text.top()
                                      << " on a bar from " << fill.y << " to " << fill.top();
    }

    // No text under `view`, a scroll view as it shows now, is cut by its upper or lower edge.
    static void expectNoTextCutByEdge(const Node& view) {
        const Rect window = view.worldBox();
        const auto visit = [&](const auto& self, const Node& node) -> void {
            if (!node.isVisible()) return;
            if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->getString().empty()) {
                const Rect text = label->worldBox();
                const bool inside = text.y >= window.y && text.top() <= window.top();
                const bool outside = text.top() <= window.y || text.y >= window.top();
                EXPECT_TRUE(inside || outside)
                    << label->getName() << " \"" << label->getString() << "\" spans " << text.y << " to " << text.top()
                    << " across an edge of " << window.y << " to " << window.top();
            }
            for (const auto& child : node.getChildren()) self(self, *child);
        };
        visit(visit, view);
    }

    std::vector<std::string> asked;
};

} // namespace velmora
