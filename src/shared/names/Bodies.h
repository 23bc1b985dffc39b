#pragma once

#include <QString>
#include <QStringList>

#include <any>
#include <memory>
#include <vector>

// The name tables only name the bodies. Whoever sends or handles one includes its header.
namespace tendrel {

class Field;
class ScreenBaseMediator;
struct AlertVo;
struct AssetsLoadVO;
struct DataResultVO;
struct EnableScreenCommandVO;
struct FileVO;
struct IPSpeedVO;
struct InstallAppCommandVO;
struct LoadProgress;
struct LoadSoundEffectVO;
struct LoadedFile;
struct LocalFilesLoadCommandVO;
struct LoginOptions;
struct LoginSettingVO;
struct LoginUnsuccessful;
struct LoginVO;
struct PlaySoundEffectVO;
struct Player;
struct PopUpCommandVO;
struct RecordVO;
struct RemoteFileLoadVO;
struct ReplyError;
struct SaveTempFileVO;
struct SendCommandVO;
struct ServerAddress;
struct SoundVO;
struct StartupOptions;
struct StaticFileVO;
struct SwitchScreenVO;
struct ToastVO;
struct UpLoadCommandVO;
struct UpdateFilesVO;
struct UpdateListItemVO;
struct UpdateListVO;

using Fields = QList<Field>;

/// The entries of one whole-view switch. They are shared because every step of the switch fills them in.
using ScreenBatch = std::vector<std::shared_ptr<SwitchScreenVO>>;

} // namespace tendrel
