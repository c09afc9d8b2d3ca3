#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Image.h"

#include <functional>
#include <map>
#include <variant>

namespace platform {

/// The app's two classes that the game calls. Their class paths are the host's business.
enum class BridgeClass { PlatformServices, TextRenderer };

/// A static method of the app, by name and JNI signature.
struct BridgeMethod {
    BridgeClass owner;
    std::string_view name;
    std::string_view signature;

    constexpr bool operator==(const BridgeMethod&) const = default;
};

/// Texts are UTF-8.
using BridgeArgument = std::variant<int, std::string, std::map<std::string, std::string>>;

/// What the text renderer drew. A host may draw finer than one pixel a point.
struct TextBitmap {
    Image image;
    int density = 1; ///< Pixels a point.

    /// In points: the size to give the texture.
    Size size() const { return {image.width / density, image.height / density}; }
};

/// Calls into the app around the game: Java on a phone, plain C++ on the desktop.
class Bridge {
public:
    using BitmapReceiver = std::function<void(TextBitmap)>;

    virtual ~Bridge() = default;

    /// The method's result (0 for void, 0 or 1 for a boolean), or none when the app has no such method.
    virtual std::optional<int> call(const BridgeMethod& method, const std::vector<BridgeArgument>& arguments) = 0;

    /// "drawTextInRegion" hands its bitmap to `receiver` before it returns.
    void setBitmapReceiver(BitmapReceiver receiver) { m_bitmapReceiver = std::move(receiver); }
    void deliverBitmap(TextBitmap bitmap) const
    {
        if (m_bitmapReceiver)
            m_bitmapReceiver(std::move(bitmap));
    }

private:
    BitmapReceiver m_bitmapReceiver;
};

/// Every method that an app offers.
namespace bridge {

constexpr BridgeMethod kExitGame{BridgeClass::PlatformServices, "ExitGame", "(I)V"};
constexpr BridgeMethod kCheckPauseBaidu{BridgeClass::PlatformServices, "checkPauseBaidu", "(I)V"};
constexpr BridgeMethod kIsMusicEnabled{BridgeClass::PlatformServices, "isMusicEnabled", "()Z"};
constexpr BridgeMethod kIsNetworkAvailable{BridgeClass::PlatformServices, "isNetworkAvailable", "()Z"};
constexpr BridgeMethod kAddAEvent{BridgeClass::PlatformServices, "addAEvent", "(Ljava/lang/String;Ljava/util/Map;)V"};
constexpr BridgeMethod kAddAStartMission{BridgeClass::PlatformServices, "addAStartMission", "(Ljava/lang/String;)V"};
constexpr BridgeMethod kAddAEndMission{BridgeClass::PlatformServices, "addAEndMission", "(Ljava/lang/String;)V"};
constexpr BridgeMethod kAddAStartLevel{BridgeClass::PlatformServices, "addAStartLevel", "(Ljava/lang/String;)V"};
constexpr BridgeMethod kAddAEndLevel{BridgeClass::PlatformServices, "addAEndLevel", "(Ljava/lang/String;)V"};
/// Takes the text, font file, font size, colour index, width and height. Answers how much of the text it drew,
/// markup included, in bytes of its GBK form.
constexpr BridgeMethod kDrawTextInRegion{BridgeClass::TextRenderer, "drawTextInRegion",
                                         "(Ljava/lang/String;Ljava/lang/String;IIII)I"};

} // namespace bridge
} // namespace platform
