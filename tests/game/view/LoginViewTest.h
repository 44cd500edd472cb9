// The screens of the way in, launched for real against a scripted server client.
#pragma once

#include "engine/scene/Director.h"
#include "game/app/Application.h"
#include "tests/game/net/NetTest.h"
#include "tests/game/view/FinishedLessons.h"

namespace velmora {

class LoginViewTest : public NetTest {
protected:
    LoginViewTest() {
        Application::shared().launch();
        finishLessons();
        net.ipList = {"front:80"};
        net.curIndex = 0;
    }
    // No transfer outlives the test.
    ~LoginViewTest() override { deliver(); }

    static Node* find(Node& node, const std::string& name) {
        if (node.getName() == name) return &node;
        for (const auto& child : node.getChildren())
            if (Node* found = find(*child, name)) return found;
        return nullptr;
    }
    static void run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) Director::shared().update(1.0f / 60);
    }
};

} // namespace velmora
