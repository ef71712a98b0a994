#include <algorithm>
#include <span>

#include "tests/server/ServerTest.h"

namespace server {
namespace {

class ProtocolReadsTest : public ServerTest {
protected:
    /// A value of the key's type within its bounds: a number near `wanted`, a text of a player's friend code, as much
    /// of it as the key holds, a list of one entry that holds every key of the table.
    Json valueOf(const protocol::Key& key, long long wanted) {
        switch (key.type) {
            case protocol::Type::Number: return std::clamp(wanted, key.least, key.most);
            case protocol::Type::Text: return code_.substr(0, static_cast<std::size_t>(key.most));
            case protocol::Type::List: return key.most > 0 ? Json::array({everyKey(wanted, false)}) : Json::array();
        }
        return nullptr;
    }

    /// Every key that an action of the table reads, each at a value near `wanted`; lists only at the top.
    Json everyKey(long long wanted, bool withLists = true) {
        Json data = Json::object();
        for (const protocol::Action& action : protocol::kActions) {
            for (const protocol::Parameter& parameter : std::span(action.parameters, action.parameterCount)) {
                if (withLists || parameter.key->type != protocol::Type::List)
                    data[parameter.key->name] = valueOf(*parameter.key, wanted);
            }
        }
        return data;
    }

    std::string code_;
};

// Every action is sent what its builders could send, and every other key of the table beside it, with values that
// keep to their bounds, so that its handler and the hooks on it go as far as they can: none of them reads a key that
// the table does not give the action. Such a read fails the batch as a fault of the server's, which the send reports.
TEST_F(ProtocolReadsTest, EveryHandlerReadsOnlyTheKeysThatTheTableGivesItsAction) {
    code_ = friendCodeOf("ミレーヌ");
    ASSERT_FALSE(code_.empty());
    for (const long long wanted : {1LL, 0LL, 3LL}) {
        const Json data = everyKey(wanted);
        for (const protocol::Action& action : protocol::kActions) {
            EXPECT_NO_THROW(statusOf(action.name, data)) << action.name << " with values near " << wanted;
        }
    }
}

}  // namespace
}  // namespace server
