// The whole catalogue of messages, for the few files that touch every area.
#pragma once

#include "net/account_messages.h"
#include "net/arena_messages.h"
#include "net/card_messages.h"
#include "net/chess_messages.h"
#include "net/event_messages.h"
#include "net/fight_messages.h"
#include "net/inventory_messages.h"
#include "net/player_messages.h"
#include "net/pve_messages.h"
#include "net/shop_messages.h"
#include "net/social_messages.h"
