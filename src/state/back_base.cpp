/*
 * Passes a frame to the game connection, dropping it when there is none.
 */
#include "state/back_base.h"

#include "net/network.h"

namespace VQBack {

void CBackBase::SendData(const VQMSG::Frame& frame) {
    if (VQNet::CPXNetwork* game = GetTCPGame()) game->Send(frame);
}

}  // namespace VQBack
