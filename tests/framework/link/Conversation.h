#pragma once

#include "support/TestLink.h"

namespace tendrel {

using standin::Answer;

/// A signed-in link whose server knows two commands, and three reply notifications to ask them under.
struct Conversation : SignedInTest {
    static constexpr auto ECHO = "TEST.Echo"; ///< One row, which is its parameter.
    static constexpr auto ROWS = "TEST.Rows"; ///< The rows "a" to "e", two to a batch.
    static constexpr Topic<DataResultVO> FIRST{"first"};
    static constexpr Topic<DataResultVO> SECOND{"second"};
    static constexpr Topic<DataResultVO> THIRD{"third"};

    Conversation() {
        server.on(ECHO, [](const standin::Request& request) { return Answer::rows({{request.text(1)}}); });
        auto rows = Answer::rows({{"a"}, {"b"}, {"c"}, {"d"}, {"e"}});
        rows.batchSize = 2;
        server.on(ROWS, rows);
    }

    void ask(Topic<DataResultVO> replyTo, Fields fields, SendCommandVO options = {}) {
        sendRequest(*this, Intent::Ask, replyTo, std::move(fields), std::move(options));
    }
    void change(Topic<DataResultVO> replyTo, Fields fields, SendCommandVO options = {}) {
        sendRequest(*this, Intent::Change, replyTo, std::move(fields), std::move(options));
    }
    /// For a test of what comes before the end.
    static SendCommandVO streamed(SendCommandVO options = {}) {
        options.rows = Rows::AsTheyCome;
        return options;
    }

    const QStringList allRows{"a", "b", "c", "d", "e", "end"};
    QStringList& first = answer(FIRST);
    QStringList& second = answer(SECOND);
    QStringList& third = answer(THIRD);
};

} // namespace tendrel
