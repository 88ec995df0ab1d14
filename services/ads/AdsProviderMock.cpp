/*
 * Imitates an ad network with flags and a scripted list of outcomes. A show checks the current
 * outcome, consumes it, and either fails or marks the mock ad active until the matching close call
 * raises the close event. Rewarded videos also run a countdown in Update, and the reward counts as
 * earned only once it has finished.
 */
#include "services/ads/AdsProviderMock.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/util/Log.h"

namespace Tolvek {

void AdsProviderMock::InitModule() {
    mockBanner_.isActive = false;
    mockInterstitial_.isActive = false;
    mockRewarded_.isActive = false;
    // Raised after the flags are cleared, so a subscriber that shows an ad at once does not have
    // it wiped.
    RaiseInitialized();
}

// Reads a comma-separated script: "fill, fail" gives Fill then Fail. Words are case-sensitive, and
// one unknown or blank word, as in "fill,,fail", discards the whole list. A single trailing comma
// is accepted, because no text is left to read after it.
std::vector<MockFill> AdsProviderMock::ParseFill(std::string_view text) {
    std::vector<MockFill> out;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        std::string_view word = text.substr(0, comma);
        while (!word.empty() && word.front() == ' ') word.remove_prefix(1);
        while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
        if (word == "fill")
            out.push_back(MockFill::Fill);
        else if (word == "no_fill")
            out.push_back(MockFill::NoFill);
        else if (word == "fail")
            out.push_back(MockFill::Fail);
        else
            return {};
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return out;
}

void AdsProviderMock::SetFill(std::vector<MockFill> fill) {
    // An empty list, such as a rejected script, becomes a single Fill. NextFill relies on the list
    // having an entry, since size() - 1 would wrap around on an empty one.
    fill_ = fill.empty() ? std::vector<MockFill>{MockFill::Fill} : std::move(fill);
    fillIndex_ = 0;
}

// Peeks without advancing, and the last entry repeats: Fail, Fill gives one failure and then fills
// from there on.
MockFill AdsProviderMock::NextFill() const {
    return fill_[std::min(fillIndex_, fill_.size() - 1)];
}

MockFill AdsProviderMock::TakeFill() {
    const MockFill f = NextFill();
    if (fillIndex_ < fill_.size()) ++fillIndex_;
    return f;
}

bool AdsProviderMock::IsInterstitialAvailable(std::string_view) {
    // Asking uses up no outcome, so readiness can be polled freely. A show refused here for NoFill
    // leaves the index where it was.
    return IsInterstitialEnable() && Has(MockAds::Interstitial) && NextFill() != MockFill::NoFill;
}

bool AdsProviderMock::IsInterstitialAvailable(std::string_view, const Callback&) {
    return true;
}

bool AdsProviderMock::ShowInterstitial(std::string_view placement) {
    if (!IsInterstitialAvailable(placement)) return false;
    // A failure consumes its entry but raises no close event; the false result is what tells the
    // caller not to wait.
    if (TakeFill() == MockFill::Fail) {
        Engine::Log::Debug(fmt::format("Mock interstitial failed at {}", placement));
        return false;
    }
    Engine::Log::Debug(fmt::format("Mock interstitial shown at {}", placement));
    mockInterstitial_.placement = std::string(placement);
    mockInterstitial_.isActive = true;
    return true;
}

void AdsProviderMock::CloseInterstitial() {
    // Keeps the close event to one per show, even if close is called twice.
    if (!mockInterstitial_.isActive) return;
    mockInterstitial_.isActive = false;
    RaiseInterstitialClose();
}

bool AdsProviderMock::IsRewardedReady(std::string_view) {
    return IsRewardedEnable() && Has(MockAds::Rewarded) && NextFill() != MockFill::NoFill;
}

void AdsProviderMock::ShowRewardedVideo(std::string_view placement) {
    if (!IsRewardedReady(placement)) return;
    if (TakeFill() == MockFill::Fail) {
        // A video that cannot play closes at once, unearned, so nobody waits for it.
        Engine::Log::Debug(fmt::format("Mock rewarded video failed at {}", placement));
        RaiseRewardedStateClose(false);
        return;
    }
    Engine::Log::Debug(fmt::format("Mock rewarded video shown at {}", placement));
    mockRewarded_.placement = std::string(placement);
    // Without this reset, a video shown after a completed one would count as earned from the start
    // and its countdown would not run.
    isRewardedShown_ = false;
    rewardedElapsed_ = 0.0;
    timer_ = std::to_string(_RewardedSeconds);
    mockRewarded_.isActive = true;
}

void AdsProviderMock::CloseRewarded() {
    if (!mockRewarded_.isActive) return;
    // Cleared before the event so that a handler may start the next video without having it
    // switched off here.
    mockRewarded_.isActive = false;
    RaiseRewardedStateClose(isRewardedShown_);
}

void AdsProviderMock::Update() {
    // Once the countdown is over the video stays active, and only CloseRewarded ends it.
    if (!mockRewarded_.isActive || isRewardedShown_) return;
    // Real time: a paused or slowed game must not stretch the countdown.
    rewardedElapsed_ += GetWorld().GetTime().UnscaledDeltaTime();
    // The cast drops the fraction, so the label rounds up: with a length of 5, an elapsed 0.9
    // still shows 5, 1.0 shows 4, and 5.0 marks the reward as earned.
    const int left = _RewardedSeconds - static_cast<int>(rewardedElapsed_);
    if (left <= 0) {
        isRewardedShown_ = true;
        timer_.clear();
    } else {
        timer_ = std::to_string(left);
    }
}

void AdsProviderMock::ShowBanner() {
    if (!IsBannerEnable() || !Has(MockAds::Banner)) return;
    mockBanner_.isActive = true;
}

// Has no conditions, unlike ShowBanner, so a banner can still be hidden after banners are
// disabled.
void AdsProviderMock::HideBanner() {
    mockBanner_.isActive = false;
}

}  // namespace Tolvek
