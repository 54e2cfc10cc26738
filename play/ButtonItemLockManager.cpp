/*
 * Switches a power-up button between its locked, open and add-icon looks; both switching calls set
 * all three groups, so they can follow each other in any order, and null entries are skipped.
 */
#include "play/ButtonItemLockManager.h"

#include "engine/game_object.h"

void ButtonItemLockManager::Start() {
    if (addObj) addObj->SetActive(false);
}

void ButtonItemLockManager::ShowButtonItem_Lock(bool isLock) {
    for (eng::GameObject* o : listObj_Locks)
        if (o) o->SetActive(isLock);
    for (eng::GameObject* o : listObj_Opens)
        if (o) o->SetActive(!isLock);
    if (addObj) addObj->SetActive(false);
}

void ButtonItemLockManager::ShowAddIcon() {
    for (eng::GameObject* o : listObj_Locks)
        if (o) o->SetActive(false);
    for (eng::GameObject* o : listObj_Opens)
        if (o) o->SetActive(false);
    if (addObj) addObj->SetActive(true);
}
