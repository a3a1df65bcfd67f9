#pragma once

#include <cstdint>
#include <optional>

#include "app/CheckedEnum.h"

// The kinds of the 200-byte versus message.
enum class NetMsgType : int32_t {
    K_NETMSG_STAGEINFO = 1,
    K_NETMSG_SUMMON,
    K_NETMSG_UNITSKILL,
    K_NETMSG_SCORE,
    K_NETMSG_READY,
    K_NETMSG_READYACK,
    K_NETMSG_PORTDESTROY,
    K_NETMSG_WALLDOWN,
    K_NETMSG_TIMESYNC,
    K_NETMSG_ITEMDROP,
    K_NETMSG_ITEMPICK,
    K_NETMSG_UNITREMOVE,
};

// The kind of a received message; nothing (logged) for a number outside 1..12, so the
// message is refused.
std::optional<NetMsgType> toNetMsgType(int32_t raw);
