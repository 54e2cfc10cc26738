#pragma once
// The analytics hooks the screens call at the moments worth counting. They never change the game;
// with analytics switched on (AdsSettings::analytics, --analytics) each one appends a row to the
// event table of the player's own store. Nothing leaves the machine.
#include <string>

#include "engine/component.h"
#include "engine/current.h"
#include "state/AdsGateway.h"

class FirebaseManager : public eng::Component, public AnalyticsGateway {
public:
    static thread_local eng::Current<FirebaseManager> instance;

    void InitializeFirebase() {}
    void LogLevelStart(int level) override;
    void LogLevelLose(int level) override;
    void LogLevelWin(int level) override;
    void LogShowInter(int curentLevel) override;
    void LogShowReward(const std::string& type) override;
    void LogRewarded() override;
    void LogUsePowerUp(const std::string& type, int curentLevel) override;
    void LogShowTheWay(int level) override;
    void LogDailyStart(const std::string& date, int level) override;
    void LogDailyWin(const std::string& date, int level) override;
    void LogDailyLose(const std::string& date, int level) override;
    void LogDailyCatchUp(const std::string& date, int level, const std::string& paidWith) override;

    void Awake() override;
    void Start() override { InitializeFirebase(); }
    void OnDestroy() override;

private:
    void Record(const std::string& name, int level, const std::string& argument = "");
};
