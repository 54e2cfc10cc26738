/*
 * Sets the canvas scaler's match from the shape of the screen, in Start and again in Update when
 * the screen's version number has changed.
 */
#include "ui/TalCanvasScaler.h"

#include "engine/game_object.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"

float TalCanvasScaler::MatchFor(int screenWidth, int screenHeight) {
    if (screenHeight <= 0) return 0;
    float a = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // 1200 x 1920 is 0.625 and matches the height; 1080 x 2400 is 0.45 and matches the width.
    return a > kReferenceAspect ? 1.0f : 0.0f;
}

void TalCanvasScaler::Awake() {
    // A scaler assigned beforehand is kept.
    if (!canvasScaler) canvasScaler = gameObject()->GetComponent<eng::CanvasScaler>();
}

bool TalCanvasScaler::FrameIsIdle() const {
    return eng::Screen::version() == seenVersion_;
}

void TalCanvasScaler::Update() {
    if (eng::Screen::version() != seenVersion_) Apply();
}

void TalCanvasScaler::Apply() {
    seenVersion_ = eng::Screen::version();
    if (canvasScaler)
        canvasScaler->matchWidthOrHeight = MatchFor(eng::Screen::width(), eng::Screen::height());
}
