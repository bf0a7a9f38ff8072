#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// What the broadcast board keeps between runs. The getters answer copies.
class DataClassBroadcast {
public:
    void load(const Dictionary& section);
    Dictionary wrap() const { return data_; }

    /// The server's last answer; none when there is nothing in it.
    Dictionary getBroadcastData() const;
    void setBroadcastData(const Dictionary& data);
    /// Broadcast id to the time it was last shown.
    Dictionary getHistoryData();
    void setHistoryData(const Dictionary& history);
    /// The player's notable events that are still to be uploaded.
    Array getUserEventData();
    void setUserEventData(const Array& events);

private:
    Dictionary data_;
};

}  // namespace lagoon
