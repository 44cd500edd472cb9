// Records that features keep with a player. A record names its place with `static constexpr auto kKey`.
#pragma once

#include "server/base/Archive.h"

#include <any>

namespace server {

class States {
public:
    template <class T>
    T& get() {
        Live& live = mLive[T::kKey];
        if (!live.record.has_value())
            live = {fromSaved<T>(std::as_const(mSaved)[T::kKey]),
                    [](const std::any& record) { return toSaved(std::any_cast<const T&>(record)); }};
        return std::any_cast<T&>(live.record);
    }

    void fields(Archive& a) {
        for (const auto& [key, live] : mLive) mSaved[key] = live.save(live.record);
        a("records", mSaved);
    }

private:
    struct Live {
        std::any record;
        Json (*save)(const std::any&) = nullptr;
    };

    Json mSaved;
    std::map<std::string, Live> mLive;
};

} // namespace server
