#pragma once

#include "shared/records/TimeLimitVo.h"

#include <QDateTime>
#include <QDir>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace tendrel {

struct DressSuitsVO;
struct Player;
struct PromiseInf;
class Sprite;
class Stage;

/// What is known about the device's root access.
struct RootInfoVO {
    QString quorviaRoot = "未检测"; ///< "Root" makes the logical clock follow the device's.
    QString ovuServerRoot = "未检测";
};

/// The state that both cores share. One thread uses it, and it lives as long as the process.
class Global final {
public:
    Global() = delete;

    // Each root is the documents directory until the start-up sets it.
    static QDir document();        ///< The packaged, read-only files.
    static QDir appDocument();     ///< The app's own files.
    static QDir configDocument();  ///< Settings and the error log.
    static QDir requestFilePath(); ///< Downloads and their temp files.
    static QDir logDocument();     ///< The trace log.
    static void setDocument(const QDir& folder);
    static void setAppDocument(const QDir& folder);
    static void setConfigDocument(const QDir& folder);
    static void setRequestFilePath(const QDir& folder);
    static inline const QString localPath = "ovu/"; ///< Begins every path under a root.
    static inline QString logPath;

    /// A key that was never set reads as an empty text, and as false.
    static QVariant getSharedProperty(const QString& key);
    static void setSharedProperty(const QString& key, const QVariant& value);

    static QString user();
    static void setUser(const QString& user);
    static QString password();
    static void setPassword(const QString& password);
    static bool hasLogin();
    static void setHasLogin(bool hasLogin);
    static QString fixUserName(); ///< The shared account that every parent logs in with.
    static QString fixUserPSW();
    static inline std::shared_ptr<Player> player;
    static inline QString savePassword = "false";
    static inline quint32 cntsocket = 0; ///< The mask sector of the next repeat login.

    /// The logical clock: it runs on the monotonic timer, so changing the device's date does not move it.
    static QDateTime nowDate();
    static void setNowDate(const QDateTime& date);
    static inline qint64 nowSec = 0;
    static inline RootInfoVO appRootVo;

    static inline int packSizeKB = 16;
    /// The bytes asked for per download chunk, as decimal text.
    static QString packSizeB();

    /// A silent request would be turned away: the gateway's slot is taken, or something is held back. A download over
    /// the link takes one for its next pause between two chunk requests.
    static inline bool isBusy = false;
    static inline bool isBeating = false; ///< A silent request holds that slot.
    static inline int sendCnt = 0;        ///< Requests and logins since the app last went to the background.
    static inline bool use3G = false;

    static inline QString appName; ///< The app's own file in an update list.
    static inline QString OS;      ///< One of OSType.
    static inline bool debug = true;
    static inline bool booted = false;
    static inline bool deactive = false;
    static inline bool isUserExit = false;
    static inline bool reboot = false;
    static inline bool _mp3IsRunning = false;
    static inline std::optional<TimeLimitVo> timeLimitVo;
    static inline std::shared_ptr<PromiseInf> myPromiseInf;
    static inline std::vector<std::shared_ptr<DressSuitsVO>> dressDatalist;

    static constexpr int FRAME_RATE = 60;
    static inline Stage* stage = nullptr;
    static inline Sprite* root = nullptr;
    static inline double widthScale = 1;
    static inline double heightScale = 1;
    static inline bool isSwitching = false;
    static inline bool isFirstSwitch = false;
    static inline bool isLoading = false;
};

} // namespace tendrel
