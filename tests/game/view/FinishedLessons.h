// The screens under test meet a player who has been through every lesson, so that none of them starts one; the
// tutorial's own tests take that back.
#pragma once

#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"

namespace velmora {

inline void finishLessons() {
    UserProxy& user = UserProxy::shared();
    user.lessonPart = user.lessonStep = LessonId::kNone;
    for (const auto& [part, lesson] : StaticGlobal::shared().lessons)
        if (!lesson.steps.empty()) user.guideSteps[part] = lesson.steps.rbegin()->first;
}

} // namespace velmora
