// The game's observer of the publishing SDK, and the FQ login through that SDK. Main thread only.
#pragma once

#include "sdk/publishing_platform.h"

class GlobalCallback final : public JZPlatformObserver {
public:
    void OnLoginNotify(const JZLoginResult& result) override;
    void OnShareNotify() override {}
    void OnWakeupNotify() override {}
    void OnRelationNotify(const JZRelationResult& result) override;
    void OnLocationNotify() override {}
    void OnFeedbackNotify() override {}
    void OnCrashExtMessageNotify() override {}
};

extern GlobalCallback g_platform_observer;

void fqSDKLogin();
void fqSDKLoginOut();
