// The calls of the fights and challenges between players. No screen uses them at present.

#include "net/client/Endpoint.h"

namespace lagoon {
namespace {

/// Several of these calls name the player twice.
std::string accountId() { return DataManager::sharedManager().getFishID(); }

/// The server's names of the rankings that pay a reward.
constexpr std::array<std::string_view, 4> kRankings{"shaWhaTotalNum", "gold", "perCannon", "asynFight"};

}  // namespace

// Live fights

void HttpManager::getOnlineFightRoom(Text player, Text rival, HttpCallback callback) {
    // The first %s has no argument in this file: call takes values only for the placeholders after
    // it. Here the player fills the second fh_id and the rival fills rival_fh_id. The player is
    // whoever the caller names, while the other fight room calls that repeat fh_id pass
    // accountId().
    Endpoint{"onlineFight.php", "fh_id=%s&ac=getRoom&fh_id=%s&rival_fh_id=%s"}.call(callback, player, rival);
}

// The caller gives only the room. With an account id of 7 and room 12 the query ends in
// fh_id=7&room_id=12.
void HttpManager::startOnlineFight(Text room, HttpCallback callback) {
    Endpoint{"onlineFight.php", "fh_id=%s&ac=startFight&fh_id=%s&room_id=%s"}.call(callback, accountId(),
                                                                                   room);
}

// The winner is the caller's word, and nothing here compares it with the two players. Room and
// winner are both texts, so the compiler would not notice if they changed places; they must stay
// in the order of the placeholders.
void HttpManager::endOnlineFight(Text room, Text winner, HttpCallback callback) {
    Endpoint{"onlineFight.php", "fh_id=%s&ac=endFight&fh_id=%s&room_id=%s&winner_fh_id=%s"}.call(
        callback, accountId(), room, winner);
}

// Checking a prop does not use it. The answer reaches only the callback, so a caller that wants
// the check to come first must start useOnlineFightProps from there.
void HttpManager::checkOnlineFightProps(Text room, Text prop, HttpCallback callback) {
    Endpoint{"onlineFight.php", "fh_id=%s&ac=checkProp&fh_id=%s&room_id=%s&prop=%s"}.call(
        callback, accountId(), room, prop);
}

// Takes the same arguments as checkOnlineFightProps and differs only in ac. It does not wait for
// an earlier check or look at its result.
void HttpManager::useOnlineFightProps(Text room, Text prop, HttpCallback callback) {
    Endpoint{"onlineFight.php", "fh_id=%s&ac=useProp&fh_id=%s&room_id=%s&prop=%s"}.call(callback, accountId(),
                                                                                        room, prop);
}

// This query names the player once, so the room is the only argument. Passing accountId() here as
// well would put the account into room_id.
void HttpManager::refreshOnlineFightProps(Text room, HttpCallback callback) {
    Endpoint{"onlineFight.php", "fh_id=%s&ac=freshProps&room_id=%s"}.call(callback, room);
}

void HttpManager::updateGameImmediateDialy(HttpCallback callback) {
    Endpoint{"onlineFight.php", "fh_id=%s&ac=getLogs", kWithLoading}.call(callback);
}

// Fights against a rival's record

void HttpManager::automaticFight(HttpCallback callback) {
    Endpoint{"fight.php", "fh_id=%s&ac=get_rank_fight_user"}.call(callback);
}

// The users travel as one text in user_str. It is passed on as it comes, so the caller must
// already have joined them in the form the server expects.
void HttpManager::getMultiUserFightInfo(Text users, HttpCallback callback) {
    Endpoint{"fight.php", "fh_id=%s&ac=get_multi_user_fight_info&user_str=%s", kWithLoading}.call(callback,
                                                                                                  users);
}

void HttpManager::updateGameFightDialy(HttpCallback callback) {
    Endpoint{"fight.php", "fh_id=%s&ac=get_fight_log", kWithLoading}.call(callback);
}

// weaponId stands after the callback in the parameter list, but its placeholder comes last in the
// query, so it must follow the rival in the call.
void HttpManager::updateBeginFight(Text rival, HttpCallback callback, int weaponId) {
    Endpoint{"fight.php", "fh_id=%s&ac=start_fight&rival_fh_id=%s&weaponId=%d", kWithLoading}.call(
        callback, rival, weaponId);
}

// Both hit counts and friendBattle arrive as texts and are sent without being parsed or compared.
// Their order alone tells the player's hits from the rival's.
void HttpManager::updateOverFight(Text userHits, Text rivalHits, Text friendBattle, HttpCallback callback) {
    Endpoint{"fight.php", "fh_id=%s&ac=over_fight&user_hit_point=%s&rival_hit_point=%s&friendBattle=%s",
             kWithLoading}
        .call(callback, userHits, rivalHits, friendBattle);
}

void HttpManager::updateFightRankingAwardData(HttpCallback callback) {
    Endpoint{"fight.php", "fh_id=%s&ac=get_term_reward_config", kWithLoading}.call(callback);
}

// The ranking is named by the caller's own text and is not checked, unlike in
// receiveRankingRewardsWithType, which picks from a fixed list.
void HttpManager::updateFightRankingData(Text rankType, HttpCallback callback) {
    Endpoint{"fight.php", "fh_id=%s&ac=get_rank_list&rank_type=%s"}.call(callback, rankType);
}

void HttpManager::updateFightUserData(HttpCallback callback) {
    Endpoint{"fight.php", "fh_id=%s&ac=get_user_config"}.call(callback);
}

// This is the call that collects: it sends get_term_reward. The similarly named getTermReward
// sends check_term_reward instead, so the two must not be swapped.
void HttpManager::receiveTermReward(HttpCallback callback) {
    Endpoint{"fight.php", "fh_id=%s&ac=get_term_reward", kWithLoading}.call(callback);
}

void HttpManager::getTermReward(HttpCallback callback) {
    Endpoint{"fight.php", "fh_id=%s&ac=check_term_reward"}.call(callback);
}

// Concerns the rewards told apart by reward_type; the reward of a term has its own calls, which
// take no type.
void HttpManager::updataFightGetAward(Text rewardType, HttpCallback callback) {
    Endpoint{"fight.php", "fh_id=%s&ac=receive_reward&reward_type=%s", kWithLoading}.call(callback,
                                                                                          rewardType);
}

void HttpManager::updataFightAddEnergy(HttpCallback callback) {
    Endpoint{"fight.php", "fh_id=%s&ac=buy_energy", kWithLoading}.call(callback);
}

// Challenges and rankings

void HttpManager::isTimeToChallenge(HttpCallback callback) {
    Endpoint{"challenge.php", "fh_id=%s&ac=status"}.callWithNewAccount(callback);
}

// Despite the question in its name, this sends ac=start. The call that only asks for the status is
// isTimeToChallenge.
void HttpManager::isOKToStartChallenge(HttpCallback callback) {
    Endpoint{"challenge.php", "fh_id=%s&ac=start", kModal}.callWithNewAccount(callback);
}

// Five plain integers follow one another, so only their order ties them to the query. With 100
// bullets in all and 40 left it sends bullet_all=100&bullet_left=40; the 60 in between are not
// worked out here.
void HttpManager::endChallenge(int score, int bulletsAll, int bulletsLeft, int coinsAll, int diamondsAll,
                               HttpCallback callback) {
    Endpoint{"challenge.php",
             "fh_id=%s&ac=finish&score=%d&bullet_all=%d&bullet_left=%d&coin_all=%d&diamond_all=%d", kModal}
        .call(callback, score, bulletsAll, bulletsLeft, coinsAll, diamondsAll);
}

// The type's placeholder stands before ac, and the score's after it. Type 2 with a score of 500
// gives challenge_type=2&ac=temp_rank&score=500.
void HttpManager::getTempChallengeRank(int type, int score, HttpCallback callback) {
    Endpoint{"challenge_rank.php", "fh_id=%s&challenge_type=%d&ac=temp_rank&score=%d"}.call(callback, type,
                                                                                            score);
}

void HttpManager::checkChallengeReward(int type, HttpCallback callback) {
    Endpoint{"challenge_rank.php", "fh_id=%s&ac=reward&challenge_type=%d", kModal}.callWithNewAccount(
        callback, type);
}

// Confirms a single reward, so it needs an id besides the type that checkChallengeReward asks
// with. receiveChallengeRewards takes neither and sends reward_all.
void HttpManager::receiveChallengeReward(int type, int id, HttpCallback callback) {
    Endpoint{"challenge_rank.php", "fh_id=%s&ac=confirm&challenge_type=%d&id=%d", kModal}.call(callback, type,
                                                                                               id);
}

void HttpManager::receiveChallengeRewards(HttpCallback callback) {
    Endpoint{"challenge_rank.php", "fh_id=%s&ac=reward_all", kWithLoading}.call(callback);
}

// Has no ac: the type alone says what is wanted. The other two calls to this script do send one.
void HttpManager::getRankingDataByType(Text type, HttpCallback callback) {
    Endpoint{"reward.php", "fh_id=%s&type=%s", kWithLoading}.call(callback, type);
}

void HttpManager::queryRankingRewards(HttpCallback callback) {
    Endpoint{"reward.php", "fh_id=%s&ac=get_all_status&type=status"}.call(callback);
}

void HttpManager::receiveRankingRewardsWithType(int kind, HttpCallback callback) {
    // Kinds 0 to 3 pick a name by position, so kind 2 becomes perCannon and the order of kRankings
    // must match the callers' numbers. Any other kind, such as -1 or 4, is still sent, but with an
    // empty type.
    const Text ranking = kind >= 0 && kind < std::ssize(kRankings) ? kRankings[kind] : "";
    Endpoint{"reward.php", "fh_id=%s&ac=get_reward&type=%s", kModal}.call(callback, ranking);
}

}  // namespace lagoon
