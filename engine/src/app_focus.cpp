#include "engine/app_focus.h"

#include "engine/audio_device.h"
#include "engine/store.h"
#include "engine_context.h"

namespace eng {

bool AppFocus::putAway() {
    return Context().focus.putAway;
}

void AppFocus::SetPutAway(bool away) {
    FocusState& f = Context().focus;
    if (f.putAway == away) return;
    f.putAway = away;
    AudioDevice::Current().Suspend(away);
    // A page put away may be closed without another word: what is written must be on disk now.
    if (away) Store::Current().Save();
    f.onChange.Invoke(away);
}

Event<bool>& AppFocus::OnChange() {
    return Context().focus.onChange;
}

} // namespace eng
