#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// Claims the compensations that the server holds for the player, one at a time, and grants their sum
/// as one gift list when the run ends. "COMPENSATION_RECEIVED" then carries {"data": the list}.
class CompensationController {
public:
    static bool checkCompensation();
    /// {"info": the text of the last list reply}.
    static Dictionary getCompensationInfo();
    static bool isValidItem(int code);

    // The steps of a run, each set off by the one before.
    static void didReceiveList(const std::string& reply);
    static void receiveCompensation();
    static void receiveSingleCompensate(int index);
    static void getResponse(const std::string& reply, int index, bool isLast);
};

}  // namespace lagoon
