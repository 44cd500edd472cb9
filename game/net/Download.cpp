#include "game/net/Download.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/base/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "game/core/HostLink.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/platform/Device.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"

namespace velmora {
namespace {

using engine::Files;
using engine::Settings;

constexpr std::string_view kInitPath = "ZRACenter";

// Texts that exist once per language.
constexpr std::array<std::string_view, 11> kLocalized = {
    "LocalString.xml", "EquipName.xml",   "StageName.xml",     "ItemName.xml", "PlayerName.xml", "MonsterName.xml",
    "Story.xml",       "NewerString.xml", "BuyItemString.xml", "Intro.xml",    "HelpString.xml"};
constexpr std::array<std::string_view, 2> kForAllServers = {"BroadcastForAll.xml", "EventForAll.xml"};
constexpr std::array<std::string_view, 2> kForOneServer = {"Broadcast.xml", "Event.xml"};
constexpr std::array<std::string_view, 2> kEvents = {"EventForAll.xml", "Event.xml"};

bool isOneOf(std::string_view name, std::span<const std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

// A copy in another language is stale, whatever its version says.
std::string languageKey(std::string_view fileName) {
    return DownloadModule::versionKey(fileName) + "_language";
}

} // namespace

int FileDownload::downloadFile(const std::string& url, const std::string& fileName) {
    const int request = ++mRequests;
    engine::HttpClient::shared().send(
        {.url = url, .tag = fileName},
        {this, [this, request](const engine::HttpResponse& response) { _requestCompleted(request, response); }});
    return request;
}

bool FileDownload::isFileExistsInWritablePath(std::string_view name) {
    return Files::shared().existsWritable(name);
}

void FileDownload::_requestCompleted(int request, const engine::HttpResponse& response) {
    mAnswering = request;
    const std::string& name = response.tag;
    // A cut-off answer or an error page must never replace a good copy. The client always answers, so there is no
    // case of a missing response.
    if (name.empty())
        post(fileDownloadTagNull);
    else if (!response.isOk())
        post(fileDownloadBufferError, name);
    else if (Files::shared().write(name, response.body))
        post(notificationName, name);
    else
        post(fileStoreFailed, name);
    mAnswering = 0;
}

void DownloadModule::download(Callback<> complete, Callback<> progress, bool remoteOnly) {
    observe(this,
            {FileDownload::notificationName, FileDownload::fileDownloadBufferError, FileDownload::fileStoreFailed,
             FileDownload::fileDownloadResponseNull, FileDownload::fileDownloadTagNull},
            &DownloadModule::_onNotification);
    onComplete = std::move(complete);
    onProgress = std::move(progress);
    const NetController& net = NetController::shared();
    const auto& versions = remoteOnly ? net.eventVersions : net.xmlVersions;
    files = Versions(versions.begin(), versions.end());
    cursor = files.begin();
    attempts = 0;
    mAwaited = 0; // answers to an earlier walk are not this one's
    mWalking = true;
    loadFile();
}

std::string DownloadModule::versionKey(std::string_view fileName) {
    std::string key(fileName);
    std::ranges::replace(key, '.', '_');
    return key;
}

std::string DownloadModule::fileAddress(std::string_view fileName) {
    const NetController& net = NetController::shared();
    const std::string& config = net.configPath;
    const std::string name(fileName);
    if (isOneOf(fileName, kLocalized))
        return net.getGameServerAddress() + config + "2/localize/" + gGetDeviceLanguage() + "/" + name;
    if (isOneOf(fileName, kForAllServers)) return net.getInitServerAddress() + config + "/" + name;
    if (isOneOf(fileName, kForOneServer))
        return net.getGameServerAddress() + config + "/" + std::to_string(UserProxy::shared().serverId) + "/" + name;
    return net.getGameServerAddress() + config + "2/" + name;
}

bool DownloadModule::_isValid(std::string_view fileName) {
    // The events are fetched once a run; the first look at them, with or without a copy, uses that up.
    if (forceEventOnce && fileName == "Event.xml") {
        forceEventOnce = false;
        return false;
    }
    if (!FileDownload::isFileExistsInWritablePath(fileName)) return false;
    if (isOneOf(fileName, kLocalized) && Settings::shared().getString(languageKey(fileName)) != gGetDeviceLanguage())
        return false;
    const auto version = files.find(fileName);
    const int stored = Settings::shared().getInt(versionKey(fileName));
    return stored >= 1 && version != files.end() && stored == version->second;
}

void DownloadModule::loadFile() {
    while (cursor != files.end() && _isValid(cursor->first)) _next();
    if (cursor == files.end()) {
        mWalking = false;
        NotificationCenter::shared().removeObserver(this);
        onComplete();
        return;
    }
    const std::string& name = cursor->first;
    if (isOneOf(name, kEvents)) {
        GlobalProxy::shared().eventNew = true;
        post(kEventUpdated);
    }
    ++attempts;
    mAwaited = FileDownload::shared().downloadFile(fileAddress(name), name);
}

void DownloadModule::_next() {
    onProgress();
    attempts = 0;
    ++cursor;
}

void DownloadModule::_fileStored(const std::string& fileName) {
    // The version is stored only now that the copy is whole, so a failed transfer leaves the old copy stale.
    const auto version = files.find(fileName);
    if (version != files.end()) Settings::shared().setInt(versionKey(fileName), version->second);
    if (isOneOf(fileName, kLocalized)) Settings::shared().setString(languageKey(fileName), gGetDeviceLanguage());
    Settings::shared().flush();
    if (!_isValid(fileName)) return _failed(fileName);
    _next();
    loadFile();
}

void DownloadModule::_failed(const std::string& fileName) {
    if (attempts < kMostAttempts) return loadFile();
    mWalking = false;
    showAlert({.text = tr("%s download failed!", fileName), .onlyOneButton = true});
    post(kDownloadFailed);
}

// A copy that came whole but cannot be stored (a full disk) is tried like a failed transfer. After the last attempt
// an older copy in the writable directory serves until there is room: its version stays the old one, so the file is
// fetched again next time.
void DownloadModule::_notStored(const std::string& fileName) {
    if (attempts < kMostAttempts || !FileDownload::isFileExistsInWritablePath(fileName)) return _failed(fileName);
    engine::log::warning("{} could not be stored, so the older copy is used", fileName);
    _next();
    loadFile();
}

void DownloadModule::_onNotification(const NotificationObserver& observer) {
    if (!mWalking || FileDownload::shared().answering() != mAwaited) return;
    const std::string* posted = observer.getObject().get<std::string>();
    const std::string name = posted ? *posted : cursor->first;
    if (observer.getName() == FileDownload::notificationName)
        _fileStored(name);
    else if (observer.getName() == FileDownload::fileStoreFailed)
        _notStored(name);
    else
        _failed(name);
}

} // namespace velmora
