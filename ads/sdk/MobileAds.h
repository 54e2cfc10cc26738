#pragma once
// The SDK's global entry points: request configuration, initialisation with its completion, and the
// hand-over of work to the game's main loop.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "ads/sdk/AdObjects.h"

namespace adsdk {

struct InitializationStatus {
    bool ready = true;
};

// One request as the network received it (tests and the dump read these).
struct ReceivedRequest {
    AdKind kind;
    std::string adUnitId;
    AdRequest request;
};

class MobileAds {
public:
    static void SetRequestConfiguration(const RequestConfiguration& configuration);
    static const RequestConfiguration& requestConfiguration();
    // Starts the SDK. `completed` is called when it is ready: on the SDK's own thread when
    // AdsSettings::initOnThread is set (so the caller must hand over to the main loop), else on the
    // main loop at the next frame.
    static void Initialize(std::function<void(InitializationStatus)> completed);
    // Waits for the initialisation thread, if one runs (tests, and before the program exits).
    static void JoinInitThread();

    // The requests the network has received since the last reset, oldest first: all of them up to
    // kKeptRequests, then the oldest half is dropped each time the list is full.
    static constexpr std::size_t kKeptRequests = 512;
    static const std::vector<ReceivedRequest>& ReceivedRequests();
    static void ResetForTests();
};

// The network's side: every request it receives is recorded here.
void RecordRequest(AdKind kind, const std::string& adUnitId, const AdRequest& request);

// Runs an action on the game's main loop at the next frame; safe from any thread.
class MobileAdsEventExecutor {
public:
    static void ExecuteInUpdate(std::function<void()> action);
};

} // namespace adsdk
