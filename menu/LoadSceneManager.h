#pragma once
// The loading scene: reads the saved player state, starts the music and loads "Menu" 2 s later.
#include "engine/component.h"
#include "engine/current.h"
#include "engine/routine.h"

class LoadSceneManager : public eng::Component {
public:
    static thread_local eng::Current<LoadSceneManager> instance;
    // Seconds of game time between the start and the menu load.
    static constexpr float MENU_DELAY = 2.0f;

    bool isLoadMenu = false; // the menu load has been started

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Starts the load of "Menu" once; later calls do nothing.
    void LoadMenuScene();

private:
    eng::Routine LoadMenu_Later();
};
