// Runs the fuzz target once over every file of a folder, for builds without libFuzzer.

#include "platform/io/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const quint8* data, std::size_t size);

int main(int argc, char** argv) {
    const auto inputs = tendrel::entriesOldestFirst(argc == 2 ? argv[1] : "");
    for (const auto& path : inputs) {
        qInfo("%s", qUtf8Printable(path));
        const auto input = tendrel::readFile(path).value();
        LLVMFuzzerTestOneInput(reinterpret_cast<const quint8*>(input.data()), input.size());
    }
    return inputs.isEmpty() ? EXIT_FAILURE : EXIT_SUCCESS;
}
