#pragma once

#include <deque>
#include <optional>
#include <string>

#include "common/StoreSheet.h"

namespace lagoon::host {

/// Stands in for the store and the rewarded adverts. A purchase pauses the game until it is answered, so
/// every request is answered: never inside its own call, and one at a time. The setting "store" says how.
class StandInStore {
public:
    void buy(std::string productId, std::string price);
    void showAdvert(int place);

    /// Once for every turn of the host's loop.
    void update();
    /// Cancels the request on the screen, and answers whether there was one.
    bool cancel();

private:
    enum class Outcome { Approved, Cancelled, Failed };

    struct Request {
        std::string productId;
        std::string price;
        std::optional<int> advertPlace;
    };

    void begin(const Request& request);
    void countDown();
    void finish(Outcome outcome);

    std::deque<Request> requests_;
    Ref<StoreSheet> sheet_;
    std::optional<Outcome> outcome_;
    std::uint64_t shownAtFrame_ = 0;
    int trades_ = 0;
};

}  // namespace lagoon::host
