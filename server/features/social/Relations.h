#pragma once

#include <set>

#include "server/core/Rules.h"
#include "server/features/TextRules.h"

namespace server {

/// The other players whom the player knows, by their user ids. Each relation is kept on both sides.
struct Friends {
    static constexpr char kSection[] = "friends";

    struct Friend {
        int userId = 0;
        Time since = 0;
        /// The game day on which the player last greeted them; 0 for never.
        int greetedOn = 0;
        /// The same for the player's last message to them.
        int messagedOn = 0;
        JSON_FIELDS(Friend, userId, since, greetedOn, messagedOn)
    };

    struct Request {
        int userId = 0;
        Time sentAt = 0;
        /// What came with it.
        std::string message;
        JSON_FIELDS(Request, userId, sentAt, message)
    };

    /// All three oldest first, each by the other player's user id: the friends, the requests from other players to
    /// the player, and those from the player to others.
    static constexpr RowList<Friend> kFriends{kSection, "friends", &Friend::userId};
    static constexpr RowList<Request> kReceived{kSection, "received", &Request::userId};
    static constexpr RowList<Request> kSent{kSection, "sent", &Request::userId};

    /// Whom the player greeted and first wrote to on one game day, by user id. A friendship ended and made again
    /// that day keeps them, so that it pays no second time.
    struct Day {
        int day = 0;
        std::set<int> greeted;
        std::set<int> messaged;
        JSON_FIELDS(Day, day, greeted, messaged)
    };

    std::set<int> blackList;
    Day paid;
    JSON_FIELDS(Friends, blackList, paid)
};

/// The messages and greetings that the player has sent and received; each is kept by both players.
struct Messages {
    static constexpr char kSection[] = "messages";

    struct Message {
        /// The player's own number for it.
        int id = 0;
        /// The other player, by user id.
        int with = 0;
        /// Sent by the player rather than to them.
        bool isSent = false;
        std::string text;
        Time sentAt = 0;
        bool isGreeting = false;
        /// How many friends a greeting went to at once.
        int summaryCount = 1;
        JSON_FIELDS(Message, id, with, isSent, text, sentAt, isGreeting, summaryCount)
    };

    /// Oldest first.
    static constexpr RowList<Message> kHistory{kSection, "history", &Message::id};
    int lastId = 0;
    JSON_FIELDS(Messages, lastId)
};

/// What the player's friends are told of the player's story, newest last.
struct Milestones {
    static constexpr char kSection[] = "milestones";

    struct Milestone {
        std::string text;
        Time at = 0;
        JSON_FIELDS(Milestone, text, at)
    };

    std::vector<Milestone> list;
    JSON_FIELDS(Milestones, list)
};

Rows<Friends::Friend>& friendsOf(Call& player);
/// Notes that the player greeted, or first wrote to, that friend today.
void markGreeted(Call& player, Friends::Friend& known);
void markMessaged(Call& player, Friends::Friend& known);
/// The requests that other players sent to the player, and those that she sent.
Rows<Friends::Request>& requestsTo(Call& player);
Rows<Friends::Request>& requestsFrom(Call& player);
Rows<Messages::Message>& historyOf(Call& player);

// Each of these is given the calls of both players (`Call::other`), checks everything first, and fails the batch when
// the two are not in a relation that allows it.

/// Either of the two has put the other on her black list.
bool isBlocked(Call& one, Call& other);
/// The mark (`Rules::mark`) of a player who has put this one on her black list.
std::string blockMark(int userId);
/// `from` asks `to` to become friends.
void requestFriendship(Call& from, Call& to, const std::string& message);
/// The two become friends, and any request between them is settled.
void befriend(Call& one, Call& other, Time since);
/// A message that keeps to the field's `rule`.
void sendMessage(Call& from, Call& to, const std::string& text, const TextRule& rule = text_rules::kMessage);
/// Once a game day for each friend.
void greet(Call& from, Call& friendCall);
void recordMilestone(Call& player, const std::string& text);

void addRelationRules(Rules& rules);

}  // namespace server
