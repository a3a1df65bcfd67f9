#pragma once

#include <cstdint>

// Kind of a versus message exchanged with the peer.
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
