/*
 * Keeps a stack whose back is the current pop-up. Panels report their birth and death here, while
 * the delegate does the building. Going from panel A to B leaves the stack as A, B: A's close only
 * restores popOnClose_, and B's close pops B and has A built again from its entry.
 */
#include "foundation/popups/GameSubLayerManager.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lagoon {

GameSubLayerManager& GameSubLayerManager::sharedManager() {
    static Immortal<GameSubLayerManager> instance;
    return *instance;
}

void GameSubLayerManager::gotoSublayerWithInfo(GameSubLayerTag tag, Dictionary info, bool record) {
    // Read before the build, because the new panel may push its own entry and the stack would then
    // never look empty.
    const bool fromPanel = !empty();
    // Only a panel that really gives way to another may leave its entry behind.
    if (build({tag, std::move(info)}, record) && fromPanel) popOnClose_ = false;
}

void GameSubLayerManager::gotoSublayerPropShop(int page) {
    static constexpr std::array kPages{"diamond", "coin", "weapon", "weapon", "prop"};
    // An index outside 0 to 4, such as 5 or -1, must not read past the array; the shop is still
    // asked for.
    const bool known = page >= 0 && page < std::ssize(kPages);
    gotoSublayer(GameSubLayerTag::PropShop, Dictionary{{"page", known ? kPages[page] : ""}});
}

void GameSubLayerManager::gotoSublayerBadgeTransform(int index) {
    gotoSublayer(GameSubLayerTag::BadgeTransform,
                 Dictionary{{"transform_badge_index", std::to_string(index)}});
}

void GameSubLayerManager::pushSubLayer(GameSubLayerTag tag, Dictionary info, bool record) {
    if (empty()) {
        build({tag, std::move(info)}, record);
    } else {
        // The bottom of the stack comes up last. With A open, queueing B and then C gives C, B, A,
        // so B follows A and C follows B. The entry is already in place, so `record` plays no part
        // here.
        stack_.insert(stack_.begin(), {tag, std::move(info)});
    }
}

void GameSubLayerManager::openSublayer(GameSubLayerTag tag, Dictionary info, bool record) {
    // Counts rebuilt panels too, since build() watches this number to learn whether a panel came
    // into being.
    ++panelsBuilt_;
    if (record) push({tag, std::move(info)});
}

void GameSubLayerManager::closeSublayer() {
    // The flag spares one close only, whichever comes first, so a calling panel has to close
    // before the one it led to.
    if (std::exchange(popOnClose_, true)) pop();
}

bool GameSubLayerManager::isSubLayerOpened(GameSubLayerTag tag) const {
    return std::ranges::find(stack_, tag, &SubLayerStackEntry::tag) != stack_.end();
}

void GameSubLayerManager::removeInfoWithtag(GameSubLayerTag tag) {
    for (SubLayerStackEntry& entry : stack_) {
        if (entry.tag == tag) entry.info = Dictionary::none();
    }
}

void GameSubLayerManager::reset() {
    stack_.clear();
    popOnClose_ = true;
    // Panels still alive keep the old number and will not call closeSublayer, which is also why
    // popOnClose_ is restored here rather than left for them.
    ++generation_;
}

void GameSubLayerManager::closeAll() {
    if (empty()) return;
    const SubLayerStackEntry top = stack_.back();
    // Comes before the delegate is told, so that a pop-up opened from its callback lands on a
    // fresh stack and is not wiped.
    reset();
    if (delegate_) delegate_->lastSublayerRemoved(top.tag, top.info);
}

void GameSubLayerManager::push(SubLayerStackEntry entry) {
    stack_.push_back(entry);
    if (size() == 1 && delegate_) delegate_->firstSublayerAdded(entry.tag, entry.info);
}

void GameSubLayerManager::pop() {
    if (empty()) return;
    const SubLayerStackEntry closed = stack_.back();
    stack_.pop_back();
    if (!delegate_) return;
    // With A, B, C on the stack and B refusing to build, closing C drops B as well and builds A.
    // If nothing builds, the recursion empties the stack and reports the last entry dropped.
    if (empty()) {
        delegate_->lastSublayerRemoved(closed.tag, closed.info);
    } else if (!build(stack_.back(), false)) {
        pop();  // An entry without a panel would keep the battle dimmed for good.
    }
}

bool GameSubLayerManager::build(SubLayerStackEntry entry, bool record) {
    const int before = panelsBuilt_;
    if (delegate_) delegate_->openSublayer(entry.tag, std::move(entry.info), record);
    // The delegate's own answer only says that the tag was accepted, which a command without a
    // panel can be too.
    return panelsBuilt_ != before;
}

}  // namespace lagoon
