#pragma once

namespace lagoon {

/// The play money of the tutorial: coins and energy that never reach the player's record.
class TutorialGameData {
public:
    static TutorialGameData& sharedTutorialGameData();

    void reset() { *this = {}; }

    int getCoins() const { return coins_; }
    void addCoins(int coins);
    /// Never fails: a wallet that runs low is filled up again.
    void removeCoins(int coins);

    int getEnergyPoints() const { return static_cast<int>(energy_); }
    /// Answers whether the energy is full now.
    bool addEnergyPoints(float points);
    void removeEnergyPoints(float points);

private:
    static constexpr int kStartCoins = 50;

    int coins_ = kStartCoins;
    float energy_ = 0;
};

}  // namespace lagoon
