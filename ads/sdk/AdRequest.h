#pragma once
// What the game tells the advertising network: the global request configuration and one request per
// load (test devices, the child-directed flag, string extras such as "npa").
#include <map>
#include <string>
#include <vector>

namespace adsdk {

// Child-directed treatment: -1 unspecified, 0 not child-directed, 1 child-directed.
constexpr int TAG_FOR_CHILD_DIRECTED_TREATMENT_UNSPECIFIED = -1;

struct RequestConfiguration {
    int tagForChildDirectedTreatment = TAG_FOR_CHILD_DIRECTED_TREATMENT_UNSPECIFIED;
};

struct AdRequest {
    std::vector<std::string> testDevices;
    int tagForChildDirectedTreatment = TAG_FOR_CHILD_DIRECTED_TREATMENT_UNSPECIFIED;
    std::map<std::string, std::string> extras;

    class Builder;
};

class AdRequest::Builder {
public:
    Builder& AddTestDevice(const std::string& device) {
        request_.testDevices.push_back(device);
        return *this;
    }
    Builder& TagForChildDirectedTreatment(bool childDirected) {
        request_.tagForChildDirectedTreatment = childDirected ? 1 : 0;
        return *this;
    }
    Builder& AddExtra(const std::string& key, const std::string& value) {
        request_.extras[key] = value;
        return *this;
    }
    AdRequest Build() const { return request_; }

private:
    AdRequest request_;
};

struct Reward {
    double Amount = 0;
    std::string Type;
};

} // namespace adsdk
