// Logging in to a game server, as the login screen and the own-account dialogs both do it.
#pragma once

#include "core/text_id.h"
#include "net/account_messages.h"
#include "ui/boxes/box_delegate.h"

namespace VQScene {

class CSceneBase;

// The login that the stored mode and account call for.
VQMSG::MSG_ACCOUNT_LOGIN StoredLoginRequest();
bool IsRefusedLogin(VQMSG::Frame frame);

// A message box that reports to the screen with its text's number, by which `IsOkOf` knows it.
void ShowAccountBox(CSceneBase& screen, Text text);
bool IsOkOf(Text text, VQBox::BoxCode code, const VQBox::BoxData& data);

}  // namespace VQScene
