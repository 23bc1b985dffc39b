/*
 * Builds the answers that commands give, and reads the fields of the requests they get. `single`
 * and `rows` put the status in front; `error` and `failure` build on `single`. A fault is just
 * noted in the answer here, and takes effect when the answer is sent.
 */
#include "server/Answer.h"

#include "platform/io/Numbers.h"

namespace tendrel::standin {
namespace {

/// "001", "002" and so on, written straight into their text: a download numbers three rows for each chunk request.
QString rowStatus(int number) {
    if (number >= 1000)
        return QString::number(number);
    // Digits are filled in from the back: 27 turns "000" into "007" and then "027". A fourth digit
    // would run off the front, so numbers from 1000 are written plainly above.
    QString status(3, u'0');
    for (qsizetype place = status.size() - 1; number > 0; --place, number /= 10)
        status[place] = QChar(u'0' + number % 10);
    return status;
}

} // namespace

bool isWhole(Fault fault) {
    return fault == Fault::SplitBytes || fault == Fault::EndTwice || fault == Fault::StrayBytes ||
           fault == Fault::TricklesBytes;
}

bool carriesOut(Fault fault) {
    return isWhole(fault) || fault == Fault::PagesForever || fault == Fault::Trickles;
}

QString Request::text(qsizetype index) const {
    return fromGbk(bytes(index));
}

int Request::integer(qsizetype index) const {
    return toInt(text(index));
}

QStringList Request::parameters() const {
    QStringList texts;
    for (qsizetype index = 1; index < fields.size(); ++index)
        texts.append(text(index));
    return texts;
}

Answer Answer::single(Fields values, const QString& status) {
    values.prepend(status);
    return {.endPacket = std::move(values), .isSingle = true};
}

Answer Answer::rows(std::vector<Fields> rows, Fields endValues) {
    int number = 0;
    // Counting starts at 1, so no row carries the "000" of the end packet.
    for (auto& row : rows)
        row.prepend(rowStatus(++number));
    endValues.prepend(OK);
    return {.rowPackets = std::move(rows), .endPacket = std::move(endValues)};
}

Answer Answer::error(const QString& message, const QString& status) {
    return single({message}, status);
}

Answer Answer::failure(Fault fault) {
    auto answer = single();
    answer.fault = fault;
    return answer;
}

Fields byNumber(const std::map<int, Field>& values) {
    // The map is sorted, so its last key sets the size: keys 1 and 5 give five fields, filled at
    // indexes 0 and 4. Keys must be 1 or more, as 0 would index before the list.
    Fields fields(values.empty() ? 0 : values.rbegin()->first);
    for (const auto& [number, value] : values)
        fields[number - 1] = value;
    return fields;
}

} // namespace tendrel::standin
