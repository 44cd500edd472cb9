// The global observer on a framework whose screens are all plain dialogs, with every prompt, dialog, state, bridge call
// and command that it asks for recorded.
#pragma once

#include "engine/base/World.h"
#include "engine/scene/Director.h"
#include "game/app/observer/CommonNotify.h"
#include "game/core/Prompts.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/LocalString.h"
#include "tests/game/net/HostFixture.h"

namespace velmora {

class ObserverFixture : public HostFixture {
protected:
    struct Screens : StateManager {
        std::vector<std::string> built;

        Ref<Node> getState(const std::string& name) override { return getDialog(name); }
        Ref<Dialog> getDialog(const std::string& name) override {
            built.push_back(name);
            return make<Dialog>();
        }
    };

    ObserverFixture() {
        World::shared().setClock([this] { return clock; });
        auto owned = std::make_unique<Screens>();
        screens = owned.get();
        Framework::shared().setStateManager(std::move(owned));
        VisibleRect::lazyInit({640, 960});
        Framework::shared().init();
        CommonNotify::registerNotify();
        observe(&prompts, {kShowAlert},
                [this](const NotificationObserver& note) { alerts.push_back(*note.getObject().get<AlertContent>()); });
        observe(&prompts, {kShowToast},
                [this](const NotificationObserver& note) { toasts.push_back(note.getObject().as<std::string>()); });
        observe(&prompts, {kShowSpinner},
                [this](const NotificationObserver& note) { spinner.push_back(note.getObject().as<bool>()); });
    }

    static CommonNotify& notify() { return CommonNotify::shared(); }

    // Runs one frame that lasts `seconds` on the device clock too; by default a frame of 1/60 s that leaves it.
    void frame(double seconds = 0) {
        clock += seconds;
        Director::shared().update(seconds > 0 ? static_cast<float>(seconds) : 1.0f / 60);
    }

    // The one alert asked for since the last look, or a failure.
    AlertContent takeAlert() {
        EXPECT_EQ(alerts.size(), 1u);
        AlertContent alert = alerts.empty() ? AlertContent{} : alerts.back();
        alerts.clear();
        return alert;
    }

    std::vector<std::string> commandNames() const {
        std::vector<std::string> names;
        for (const Json& command : commands()) names.push_back(command["cmd"].asString());
        return names;
    }

    double clock = 1'900'000'000;
    Screens* screens = nullptr;
    Lifetime prompts;
    std::vector<AlertContent> alerts;
    std::vector<std::string> toasts;
    std::vector<bool> spinner;
};

} // namespace velmora
