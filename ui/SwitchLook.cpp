/*
 * Records the state and restyles whichever parts are set; a null part is skipped, so a switch can
 * do without some.
 */
#include "ui/SwitchLook.h"

#include "engine/ui/image.h"
#include "engine/ui/rounded_panel.h"

void SwitchLook::Show(bool on) {
    on_ = on;
    if (face) face->sprite = on ? faceOn : faceOff;
    if (rim) rim->color = on ? rimOn : rimOff;
    if (icon) icon->color = on ? eng::Color::White() : eng::Color(1, 1, 1, 0.55f);
    if (badge) badge->color = on ? badgeOn : badgeOff;
    if (mark) mark->sprite = on ? kOnMark : kOffMark;
}
