#pragma once

#include "app/state/ChildVO.h"

#include <QImage>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace tendrel {

class BottomTab;
class DisplayObject;
class Drawers;
class IJPush;
struct Json;
class ShareExtension;
class Sprite;

/// What the screens share: who is logged in, the stage's measures and the desktop's widgets.
class MyTools final {
public:
    MyTools() = delete;

    static constexpr auto APP_NAME = "Tendrel"; ///< The app's namespace in the view cache.
    static constexpr std::chrono::milliseconds ONE_DAY_TIME = std::chrono::days(1);
    static constexpr auto CHART_FOLDER = "amcharts/"; ///< In the local folder, packaged and stored alike.
    static constexpr int SYS_OS = 1;
    static constexpr bool IS_PUBLIC = true;
    static constexpr bool USE_ORAL_ANE = true;

    static inline QString phoneNum;
    static inline std::vector<ChildVO> myChildList;
    static inline ChildVO myChild; ///< The chosen child.
    static inline bool IS_SU = false;
    /// The phone number that opens the administration mode; empty when there is none.
    static QString SU_KEY();

    // The stage in points, and the screen in pixels
    static constexpr double standWidth = 320;
    static inline double standHeight = 568;
    static inline double screenWidth = 0;
    static inline double screenHeight = 0;

    // Not owned: whoever sets one clears it before the object goes.
    static inline BottomTab* bottomTab = nullptr;
    static inline Drawers* drawers = nullptr;
    static inline Sprite* popupLayout = nullptr;
    static inline Sprite* gpuPopupLoayout = nullptr;

    static inline std::shared_ptr<IJPush> JPush;
    static inline std::shared_ptr<ShareExtension> Share;

    static QUrl getSoundPath(const QString& fileName);
    static QString getAppFileVersion();

    /// The number of days of a month from 1 to 12, and 0 for any other.
    static int getLastDay(int year, int month);
    /// How long ago "yyyyMMdd-HHmmss" was, as a list shows it; empty for a text that is no time.
    static QString getItemShowTime(const QString& time);
    /// Counts from Sunday, 0.
    static QString getWeekDay(int index);

    /// A transparent bitmap of the size of the object, which is not drawn into it; a null image for no object.
    static QImage copyAsBitmapData(const DisplayObject* object);
    /// Joins the packaged chart header, `data` and the page `file` into a page in the app's storage, and gives its
    /// path.
    static std::optional<QString> genTempChartFile(const QString& file, const Json& data);

    template <class Class, class Base>
    static constexpr bool isExtends = std::is_base_of_v<Base, Class>;
    template <class Class, class Interface>
    static constexpr bool isImplements = isExtends<Class, Interface> && !std::is_same_v<Class, Interface>;
};

} // namespace tendrel
