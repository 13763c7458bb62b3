#pragma once

#include <functional>
#include <string>

namespace engine {

// The full-screen formats are shown once and used up; the two banners (the
// 320x50 strip and the 300x250 rectangle) stay on screen until hidden.
enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, RectBanner };
inline constexpr int kAdFormatCount = 5;

constexpr bool IsBanner(AdFormat format) { return format == AdFormat::Banner || format == AdFormat::RectBanner; }

// What one ad reports, from the end of its load to the end of its show.
// Every notification arrives on the main loop, whichever thread did the work.
struct AdListener {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opened;
    std::function<void(const std::string& message)> failedToShow;
    // Only a rewarded ad earns, and only when it was watched to the end.
    std::function<void(int amount)> earned;
    std::function<void()> closed;

    void OnLoaded() const { Call(loaded); }
    void OnFailedToLoad(const std::string& message) const { Call(failedToLoad, message); }
    void OnOpened() const { Call(opened); }
    void OnFailedToShow(const std::string& message) const { Call(failedToShow, message); }
    void OnEarned(int amount) const { Call(earned, amount); }
    void OnClosed() const { Call(closed); }

private:
    template <class Function, class... Args>
    static void Call(const Function& function, const Args&... args) {
        if (function) {
            function(args...);
        }
    }
};

// Full-screen advertisements, as a phone's ads library offers them: an ad is
// loaded ahead of time, asynchronously, then shown once; showing uses it up.
class AdsService {
public:
    virtual ~AdsService() = default;

    // Starts loading an ad of the format, replacing the one held (a load still
    // under way is forgotten). `listener` hears the load's result and, once
    // the ad is shown, everything about the show.
    virtual void Load(AdFormat format, AdListener listener) = 0;
    virtual bool IsLoaded(AdFormat format) const = 0;
    // Shows the loaded ad; without one the listener hears failedToShow. A
    // banner goes on screen on its load already, as a phone's does.
    virtual void Show(AdFormat format) = 0;
    // Takes a banner off the screen; it stays loaded for the next Show.
    virtual void Hide(AdFormat format) = 0;
    virtual bool IsBannerShown(AdFormat format) const = 0;
    // Forgets the ad held of the format, and a load under way.
    virtual void Destroy(AdFormat format) = 0;
};

}  // namespace engine
