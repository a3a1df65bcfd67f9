/*
 * Converts a message number to its kind, returning an empty optional instead of a substitute kind:
 * 0 and 13 both give nothing.
 */
#include "content/enums/NetMsgType.h"

std::optional<NetMsgType> toNetMsgType(int32_t raw) {
    return checkedEnumOrNone<NetMsgType>(raw, toInt(NetMsgType::K_NETMSG_STAGEINFO),
                                         toInt(NetMsgType::K_NETMSG_UNITREMOVE), "NetMsgType");
}
