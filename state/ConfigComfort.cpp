// "Reduce motion" and "Large text": stored, and handed to the toolkit, which applies them to every
// screen (engine/motion.h, engine/ui/text_fit.h).
#include "engine/motion.h"
#include "engine/ui/text_fit.h"
#include "state/Config.h"
#include "state/ConfigStore.h"

void Config::SetReduceMotion(bool on) {
    config_store::WriteInt("reduceMotion", on ? 1 : 0);
    eng::Motion::SetReduced(on);
}

bool Config::GetReduceMotion() {
    // Until the player chooses, the system's wish (a browser's prefers-reduced-motion).
    return config_store::ReadInt("reduceMotion", eng::Motion::SystemPrefersReduced() ? 1 : 0) != 0;
}

void Config::SetLargeText(bool on) {
    config_store::WriteInt("largeText", on ? 1 : 0);
    eng::TextFit::SetSizeStep(on ? eng::TextFit::kLargeStep : 1);
}

bool Config::GetLargeText() {
    return config_store::ReadInt("largeText", 0) != 0;
}

void Config::ApplyComfort() {
    eng::Motion::SetReduced(GetReduceMotion());
    eng::TextFit::SetSizeStep(GetLargeText() ? eng::TextFit::kLargeStep : 1);
}
