/*
 * Answers requests from a list of canned commands instead of the network. For each request the
 * list is read and parsed afresh, its "cmd" elements are tried in file order, and the first match
 * supplies the reply packages, which are delivered one after another. A request without a match
 * goes to the base class.
 */
#include "framework/link/TestBgSendCommand.h"

#include "framework/link/Request.h"
#include "platform/io/Files.h"
#include "platform/io/Xml.h"
#include "shared/names/CoreConst.h"
#include "shared/util/MyUtils.h"

namespace tendrel {
namespace {

QByteArray packagedFile(const QString& name) {
    return readFile(MyUtils::packagedPath(name)).value_or(QByteArray());
}

bool isIgnored(const XmlElement& element) {
    return element.attribute("ignore") == "true";
}

bool matches(const XmlElement& cmd, const SendCommandVO& request) {
    if (cmd.attribute("name") != request.command())
        return false;
    // Without an "in" element, or with one marked to be ignored, the command name alone decides.
    const auto* expected = cmd.child("in");
    if (!expected || isIgnored(*expected))
        return true;
    qsizetype index = 0;
    return std::ranges::all_of(expected->children, [&](const XmlElement& parameter) {
        // The index moves before it is used, so the first child of "in" is compared with
        // sendParameters 1 and the second with 2. An ignored parameter still takes up its
        // position, and parameters sent beyond the listed ones are not compared.
        const auto sent = request.sendParameters.value(++index).text();
        return isIgnored(parameter) || parameter.text == sent;
    });
}

Fields fieldsOf(const XmlElement& out) {
    Fields fields;
    for (const auto& field : out.children)
        fields.append(field.name == "byte" ? Field(packagedFile(field.text)) : Field(field.text));
    return fields;
}

std::vector<DataResultVO> answerOf(const XmlElement& cmd) {
    const bool isSingle = cmd.attribute("type") == "1:1";
    std::vector<DataResultVO> packages;
    for (const auto& out : cmd.childrenNamed("out")) {
        // A "1:1" command ends with its first "out". Any other sends every "out" as an unfinished
        // package and then the closing "!!!", so two "out" elements give three packages.
        packages.push_back({.isEnd = isSingle, .result = fieldsOf(out)});
        if (isSingle)
            return packages;
    }
    packages.push_back({.isEnd = true, .result = {"!!!"}});
    return packages;
}

} // namespace

void TestBgSendCommand::execute(const SendCommandVO& request) {
    const bool isFromGateway = request.receiveNotification == CoreConst::BG_SEND_COMPLETE;
    // A missing or malformed list becomes an element without children, so the loop finds nothing
    // and the base class takes over.
    const auto answers = XmlElement::parse(fromGbk(packagedFile("testData.txt"))).value_or(XmlElement());
    for (const auto& cmd : answers.childrenNamed("cmd")) {
        if (isFromGateway && matches(cmd, request)) {
            for (const auto& package : answerOf(cmd))
                deliverReply(facade(), request, package);
            return;
        }
    }
    BGSendCommand::execute(request);
}

} // namespace tendrel
