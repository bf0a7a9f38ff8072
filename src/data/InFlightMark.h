#pragma once

#include <memory>

namespace lagoon {

/// Says that a request of some kind is under way, so that a second one is not started.
///
/// The mark is held up by a ticket that travels in the request's callback. A request that is never
/// sent, or whose reply is withheld, destroys its callback unrun, and the mark falls with it: it
/// cannot be left standing.
///
///     if (mark_.isSet()) return;
///     send([this, ticket = mark_.set()](const std::string& reply) { mark_.clear(); ... });
class InFlightMark {
public:
    using Ticket = std::shared_ptr<const void>;

    bool isSet() const { return !ticket_.expired(); }

    [[nodiscard]] Ticket set() {
        Ticket ticket = std::make_shared<const bool>(true);
        ticket_ = ticket;
        return ticket;
    }

    void clear() { ticket_.reset(); }

private:
    std::weak_ptr<const void> ticket_;
};

}  // namespace lagoon
