// The calls from the store channel back to the game. Any thread may make them: each only hands its arguments to the
// main thread, which applies them at the start of the next frame, even while the animation is stopped.
#pragma once

#include <optional>
#include <string>

// The end of a social login; the account's name is absent when it could not be read.
void ThreadLogin(bool success, int platform, const std::optional<std::string>& account_name);

void Cpp_Java_com_plexa_zvgamesdk_ZVPlatform_OnZVLoginCallBack(std::string session);
void Cpp_Java_com_plexa_zvgamesdk_ZVPlatform_ZVPlatform_OnZVPayCallBack(std::string order_id, float amount);

// The two answers of the channel's exit dialog.
void OnZVExitGame();
void OnZVContinueGame();

// Only logs how a payment through FQ ended.
void OnPaxoCallBack(int result);
