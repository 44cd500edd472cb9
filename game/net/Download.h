// Newer copies of the tables and texts, fetched from the server into the writable directory. `FileDownload` gets one
// file; `DownloadModule` walks a set of versioned files and fetches each stale one, one at a time.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/http/HttpMessage.h"
#include "game/core/Engine.h"

namespace velmora {

class FileDownload : public Singleton<FileDownload>, public Lifetime {
public:
    // Posted with the file's name, when it is stored whole.
    static constexpr std::string_view notificationName = "FileDownloadNotification";
    // Posted with the file's name, when the server did not answer 200.
    static constexpr std::string_view fileDownloadBufferError = "FileDownloadBufferError";
    // Posted with the file's name, when the copy came whole but could not be stored (a full disk).
    static constexpr std::string_view fileStoreFailed = "FileStoreFailed";
    static constexpr std::string_view fileDownloadResponseNull = "FileDownloadResponseNull";
    static constexpr std::string_view fileDownloadTagNull = "FileDownloadTagNull";

    // Returns the number of the request; while its answer is posted, `answering` gives that number.
    int downloadFile(const std::string& url, const std::string& fileName);
    int answering() const { return mAnswering; }

    static bool isFileExistsInWritablePath(std::string_view name);

private:
    void _requestCompleted(int request, const engine::HttpResponse& response);

    int mRequests = 0, mAnswering = 0;
};

class DownloadModule : public Singleton<DownloadModule>, public Lifetime {
public:
    using Versions = std::map<std::string, int, std::less<>>;

    static constexpr int kMostAttempts = 3;
    static constexpr std::string_view kDownloadFailed = "VXMLDownloadFailed", kEventUpdated = "EventUpdated";

    // Starts a new walk over the remote set or the static set (the server client's versions), in name order, and
    // forgets any earlier walk. Progress is told once for each file that is current; the end is told when all are.
    void download(Callback<> onComplete, Callback<> onProgress, bool remoteOnly);
    void activate() {}

    // The key under which the version of a stored copy is kept: the name with "." turned into "_".
    static std::string versionKey(std::string_view fileName);
    // Where a file is fetched from.
    static std::string fileAddress(std::string_view fileName);
    bool isWalking() const { return mWalking; }

private:
    void loadFile();
    bool _isValid(std::string_view fileName);
    void _onNotification(const class NotificationObserver& observer);
    void _fileStored(const std::string& fileName);
    void _failed(const std::string& fileName);
    void _notStored(const std::string& fileName);
    void _next();

    Versions files;
    Versions::const_iterator cursor = files.end();
    Callback<> onComplete, onProgress;
    int attempts = 0;
    int mAwaited = 0; // the request whose answer this walk waits for
    bool mWalking = false;
    bool forceEventOnce = true;
};

} // namespace velmora
