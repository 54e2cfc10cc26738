// The "Always winnable deals" setting.
#include "state/Config.h"
#include "state/ConfigStore.h"

void Config::SetFairDeals(bool on) {
    config_store::WriteInt("fairDeals", on ? 1 : 0);
}

bool Config::GetFairDeals() {
    return config_store::ReadInt("fairDeals", 1) != 0;
}
