#include "ads/sdk/MobileAds.h"

#include <mutex>
#include <thread>

#include "ads/AdsSettings.h"
#include "engine/main_loop.h"

namespace adsdk {
namespace {
struct SdkState {
    RequestConfiguration configuration;
    std::vector<ReceivedRequest> received;
    std::mutex threadMutex;
    std::thread initThread;
    ~SdkState() {
        if (initThread.joinable()) initThread.join();
    }
};
SdkState& S() {
    static SdkState s;
    return s;
}
} // namespace

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
    S().configuration = configuration;
}

const RequestConfiguration& MobileAds::requestConfiguration() {
    return S().configuration;
}

void MobileAds::Initialize(std::function<void(InitializationStatus)> completed) {
    if (!completed) return;
    if (!AdsSettings::current().initOnThread) {
        MobileAdsEventExecutor::ExecuteInUpdate([completed] { completed(InitializationStatus{}); });
        return;
    }
    std::lock_guard<std::mutex> lock(S().threadMutex);
    if (S().initThread.joinable()) S().initThread.join();
    // The adapters' start-up happens here; the completion is reported from this thread.
    S().initThread = std::thread([completed] { completed(InitializationStatus{}); });
}

void MobileAds::JoinInitThread() {
    std::lock_guard<std::mutex> lock(S().threadMutex);
    if (S().initThread.joinable()) S().initThread.join();
}

const std::vector<ReceivedRequest>& MobileAds::ReceivedRequests() {
    return S().received;
}

void MobileAds::ResetForTests() {
    JoinInitThread();
    S().configuration = RequestConfiguration{};
    S().received.clear();
}

void MobileAdsEventExecutor::ExecuteInUpdate(std::function<void()> action) {
    eng::MainLoop::RunNextFrame(std::move(action));
}

// The network records what it receives through this. A long run asks for thousands of adverts a game
// (every availability check that finds none loads one): only the latest are kept.
void RecordRequest(AdKind kind, const std::string& adUnitId, const AdRequest& request) {
    std::vector<ReceivedRequest>& received = S().received;
    if (received.size() >= MobileAds::kKeptRequests)
        received.erase(received.begin(), received.begin() + MobileAds::kKeptRequests / 2);
    received.push_back({kind, adUnitId, request});
}

} // namespace adsdk
