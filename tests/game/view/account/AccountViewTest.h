// The account's dialogs, launched for real against a scripted server client.
#pragma once

#include "engine/ui/TextInput.h"
#include "tests/game/view/LoginViewTest.h"

namespace velmora {

class AccountViewTest : public LoginViewTest {
protected:
    AccountViewTest() {
        // They stand alone, not over the login screen that the launch opens and its requests.
        if (Node* login = Framework::shared().getCurState()) login->removeFromParent();
        deliver();
        takeSent();
        calls.clear();
        callTexts.clear();
    }

    template <class T>
    static T& open(const std::string& name, Value data = {}) {
        Framework::shared().popup(name, std::move(data));
        return dynamic_cast<T&>(*Framework::shared().getTopDialog());
    }
    template <class T>
    static T& member(Node& root, const std::string& name) {
        return dynamic_cast<T&>(*find(root, name));
    }
    // Types into a box as a player does: the text counts once its editing ends.
    static void type(Node& root, const std::string& box, const std::string& text) {
        auto& input = member<TextInput>(root, box);
        input.setText("");
        input.insertText(text);
        input.didDetachWithIME();
    }
    // The parameters of the one request of that command.
    Json paramsOf(const std::string& cmd) {
        const std::vector<std::string> bodies = bodiesOf(cmd);
        return bodies.size() == 1 ? envelopeOfBody(bodies[0])["data"][0]["params"] : Json();
    }
};

} // namespace velmora
