// Reading and writing JSON text: the only place that sees jsoncpp.
#include <json/json.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/Json.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 100;
// JSON has no infinity: what the library writes for one makes the whole text unreadable.
constexpr double kLargestReal = 1e308;

Json fromLibrary(const ::Json::Value& value) {
    if (value.isArray()) {
        Json::Array elements;
        elements.reserve(value.size());
        for (const auto& element : value) elements.push_back(fromLibrary(element));
        return Json::array(std::move(elements));
    }
    if (value.isObject()) {
        Json object = Json::object();
        for (auto member = value.begin(); member != value.end(); ++member)
            object.set(member.name(), fromLibrary(*member));
        return object;
    }
    if (value.isString()) return value.asString();
    if (value.isBool()) return value.asBool();
    if (value.type() != ::Json::realValue && value.isInt64()) return value.asInt64();
    if (value.isNumeric()) return value.asDouble();
    return {};
}

::Json::Value toLibrary(const Json& json) {
    if (json.isString()) return json.asString();
    if (json.isBool()) return json.asBool();
    if (json.isInteger()) return json.asInt64();
    if (json.isNumber()) return std::clamp(json.asDouble(), -kLargestReal, kLargestReal);
    if (json.isNull()) return {};
    ::Json::Value value(json.isArray() ? ::Json::arrayValue : ::Json::objectValue);
    for (const Json& element : json.elements()) value.append(toLibrary(element));
    for (const auto& [key, member] : json.members()) value[key] = toLibrary(member);
    return value;
}

// Readers lent one text at a time, since making one costs more than reading a short text, and the HTTP client's worker
// reads too. They are shared under a lock rather than kept in each thread's own storage: a second thread's use of the
// library's thread storage makes the leak checker fail at the driven game's exit.
class Readers {
public:
    using Reader = std::unique_ptr<::Json::CharReader>;

    Reader take() {
        {
            const std::lock_guard lock(mMutex);
            if (!mFree.empty()) {
                Reader reader = std::move(mFree.back());
                mFree.pop_back();
                return reader;
            }
        }
        ::Json::CharReaderBuilder builder;
        builder["collectComments"] = false;
        builder["failIfExtra"] = true;
        builder["stackLimit"] = kDeepestNesting;
        return Reader(builder.newCharReader());
    }

    void giveBack(Reader reader) {
        const std::lock_guard lock(mMutex);
        mFree.push_back(std::move(reader));
    }

    // Never destroyed: a worker may still read while the program's statics are being destroyed.
    static Readers& shared() {
        static Readers& readers = *new Readers;
        return readers;
    }

private:
    std::mutex mMutex;
    std::vector<Reader> mFree;
};

// A reader for one text, given back when it is done.
class LentReader {
public:
    LentReader() : mReader(Readers::shared().take()) {}
    LentReader(const LentReader&) = delete;
    LentReader& operator=(const LentReader&) = delete;
    ~LentReader() { Readers::shared().giveBack(std::move(mReader)); }

    ::Json::CharReader* operator->() const { return mReader.get(); }

private:
    Readers::Reader mReader;
};

} // namespace

std::optional<Json> Json::parse(std::string_view text) {
    ::Json::Value value;
    try {
        if (text.empty() || !LentReader()->parse(text.data(), text.data() + text.size(), &value, nullptr))
            return std::nullopt;
    } catch (const ::Json::Exception&) { // nested too deeply
        return std::nullopt;
    }
    return fromLibrary(value);
}

std::string Json::toString() const {
    ::Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    builder["precision"] = 15;
    return ::Json::writeString(builder, toLibrary(*this));
}

} // namespace engine
