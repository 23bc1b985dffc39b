// From the server's bytes to the packages that a screen reads. An input is a byte that picks the request's format, a
// byte that picks the size of each arrival, and then the stream.

#include "framework/link/ReplyReader.h"
#include "shared/records/Reply.h"

#include <cmath>

namespace tendrel {
namespace {

using Package = ReplyReader::Package;

void require(bool holds, const char* promise) {
    if (!holds)
        qFatal("Broken promise: %s", promise);
}

ReplyFormat formatFor(quint8 choice) {
    // The empty key leaves the body readable, which lets the fuzzer see what it compares.
    return {.mask = choice & 1 ? Mask({123'456'789, 2'000'000'001}, 2) : Mask({}, 0),
            .encode = choice & 2 ? "byte" : CN_GB,
            .byteIdx = choice & 4 ? QList{0, 2} : QList<int>()};
}

/// What the connection would deliver before it gives up on the stream.
struct Outcome {
    std::vector<Package> packages;
    bool isCorrupt = false;
    bool isWaiting = false;
};

Outcome read(QByteArrayView stream, qsizetype arrivalSize, const ReplyFormat& format) {
    ReplyReader reader;
    std::vector<Package> packages;
    for (qsizetype start = 0; start < stream.size(); start += arrivalSize) {
        reader.append(stream.sliced(start, std::min(arrivalSize, stream.size() - start)).toByteArray());
        while (const auto event = reader.next(format)) {
            if (!std::holds_alternative<Package>(*event))
                return {.packages = packages, .isCorrupt = true};
            packages.push_back(std::get<Package>(*event));
        }
    }
    return {.packages = packages, .isWaiting = reader.isMidPacket()};
}

bool isSame(const Package& one, const Package& other) {
    const auto parts = [](const Package& package) {
        const auto& data = package.data;
        return std::tie(data.isEnd, data.isBreak, data.isErr, data.type, data.result, package.raisesError);
    };
    return parts(one) == parts(other);
}

void checkPackage(const DataResultVO& package) {
    const Reply reply(package);
    require(reply.isRow() + reply.failed() + reply.succeeded() == 1, "a package is a row, a failure or a success");
    require(!package.isBreak || reply.isRow(), "only a row asks for more");
    for (qsizetype index = 0; index <= reply.size(); ++index) {
        require(std::isfinite(reply.number(index) + reply.integer(index)), "every field reads as a number");
        require(reply.bytes(index).size() <= NetBottomHandler::MSG_LEN_MAX, "no field outgrows its packet");
    }
}

void check(QByteArrayView input) {
    if (input.size() < 2)
        return;
    const auto format = formatFor(input[0]);
    const auto stream = input.sliced(2);
    const auto whole = read(stream, stream.size(), format);
    const auto split = read(stream, 1 + quint8(input[1]), format);

    require(std::ranges::equal(whole.packages, split.packages, isSame) && whole.isCorrupt == split.isCorrupt &&
                whole.isWaiting == split.isWaiting,
            "how the stream is split makes no difference");
    for (const auto& package : whole.packages)
        checkPackage(package.data);
}

} // namespace
} // namespace tendrel

extern "C" int LLVMFuzzerTestOneInput(const quint8* data, std::size_t size) {
    tendrel::check({data, qsizetype(size)});
    return 0;
}
