// Saves a record as JSON and loads it again, from one list of its fields:
//
//   void fields(Archive& a) { a("times", times)("drawn", drawn); }
//
// A field is a number, an enum, a text, a Json, another record, a vector of these or a map from int to these.
// One that the saved form lacks keeps its default, so records can grow.
#pragma once

#include "server/base/Json.h"

namespace server {

template <class T>
Json toSaved(const T& value);
template <class T>
T fromSaved(const Json& saved);

class Archive {
public:
    Archive() = default;
    explicit Archive(const Json& saved) : mSource(&saved) {}

    template <class T>
    Archive& operator()(std::string_view key, T& field) {
        if (!mSource)
            mSaved[key] = toSaved(field);
        else if (mSource->has(key))
            field = fromSaved<T>((*mSource)[key]);
        return *this;
    }

    Json take() { return std::move(mSaved); }

private:
    const Json* mSource = nullptr;
    Json mSaved = Json::object();
};

template <class T>
Json toSaved(const T& value) {
    if constexpr (requires(T record, Archive archive) { record.fields(archive); }) {
        Archive archive;
        const_cast<T&>(value).fields(archive); // A saving archive only reads.
        return archive.take();
    } else if constexpr (requires { typename T::mapped_type; }) {
        Json saved = Json::object();
        for (const auto& [key, element] : value) saved[std::to_string(key)] = toSaved(element);
        return saved;
    } else if constexpr (requires(T list) { list.emplace_back(); }) {
        Json saved = Json::array();
        for (const auto& element : value) saved.push(toSaved(element));
        return saved;
    } else {
        return value;
    }
}

template <class T>
T fromSaved(const Json& saved) {
    T value{};
    if constexpr (requires(Archive archive) { value.fields(archive); }) {
        Archive archive(saved);
        value.fields(archive);
    } else if constexpr (requires { typename T::mapped_type; }) {
        for (const auto& [key, element] : saved.members())
            value[std::stoi(key)] = fromSaved<typename T::mapped_type>(element);
    } else if constexpr (requires { value.emplace_back(); }) {
        for (const Json& element : saved.elements()) value.push_back(fromSaved<typename T::value_type>(element));
    } else if constexpr (std::is_same_v<T, Json>) {
        value = saved;
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = saved.asText();
    } else if constexpr (std::is_floating_point_v<T>) {
        value = saved.asDouble();
    } else {
        value = static_cast<T>(saved.asInt64());
    }
    return value;
}

} // namespace server
