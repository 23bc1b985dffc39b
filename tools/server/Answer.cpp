#include "server/Answer.h"

#include "platform/io/Numbers.h"

namespace tendrel::standin {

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
    for (auto& row : rows)
        row.prepend(QString::number(++number).rightJustified(3, '0'));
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
    Fields fields(values.empty() ? 0 : values.rbegin()->first);
    for (const auto& [number, value] : values)
        fields[number - 1] = value;
    return fields;
}

} // namespace tendrel::standin
