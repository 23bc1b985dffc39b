#pragma once

#include "framework/assets/CodeDomain.h"
#include "framework/assets/FileVO.h"
#include "platform/messaging/Notifier.h"

#include <QDir>

namespace tendrel {

class FileStream;
class Reply;

/// Reads which files each view needs. Without the configuration, no view needs any.
class InitializeAssetsConfigCommand final : public Command {
public:
    void execute();

    /// Lets the pictures that the configuration lists for the application domain, which are loaded once and kept, be
    /// decoded before the command runs. `packagedFiles` is the root that the start-up has yet to set.
    static void decodePicturesAhead(const QDir& packagedFiles);
};

class FileLoadCommand final : public Command {
public:
    void execute(const FileVO& file);
};

/// Puts a loaded entry of a list to its use, and asks for the next.
class AssetSaveCommand final : public Command {
public:
    void execute(const LoadedFile& loaded);

    /// Registers those of the entry's fonts that the library defines.
    static void registerLibFont(const AssetsLib& entry, const CodeLibrary& library);

private:
    /// False if the content is not what the entry's type says.
    static bool save(const AssetsLib& entry, const std::any& content);
};

class LoadNextLibCommand final : public Command {
public:
    void execute();
};

class AssetsLoadCommand final : public Command {
public:
    void execute(const AssetsLoadVO& request);
};

/// Starts afresh with the files of the view "init".
class LoadInitLibCommand final : public Command {
public:
    void execute();
};

class LibInitializedCommand final : public Command {
public:
    void execute();
};

/// Collects a library that the server sends in chunks, as they come, and loads it once the last has come in an answer
/// that ended well.
class LoadSwfBytes final : public Command {
public:
    /// The `para` of the request.
    struct Target {
        std::shared_ptr<FileStream> stream;
        Topic<> completeNotice;
        AssetsLib entry;
        std::shared_ptr<bool> hasLastChunk = std::make_shared<bool>(false);
    };

    void execute(const Reply& reply);

private:
    void loadLibrary(const Target& target);
};

} // namespace tendrel
