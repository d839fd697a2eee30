#pragma once

#include <functional>
#include <string>

namespace platform {

enum class AdvertResult { Finished, Skipped, Failed };

// A rewarded-advert service: initialise with the game's identifier, ask whether an advert is
// ready or showing, show one and hear its result. The local service shows a short in-game card
// (windowed) or answers at once with a chosen result (headless and tests).
class AdvertService {
public:
    virtual ~AdvertService() = default;
    virtual void Initialize(const std::string& gameId) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsReady() const = 0;
    virtual bool IsShowing() const = 0;
    // The callback runs once, on a later frame, with the result.
    virtual void Show(std::function<void(AdvertResult)> onResult) = 0;
    // Advances a showing advert by a frame of real time.
    virtual void Advance(float /*unscaledDelta*/) {}
};

// The headless service: ready once initialised; Show answers with the chosen result on the next
// Advance. Tests choose the result and readiness.
class LocalAdvertService : public AdvertService {
public:
    void Initialize(const std::string& gameId) override {
        mGameId = gameId;
        mInitialized = true;
    }
    bool IsInitialized() const override { return mInitialized; }
    bool IsReady() const override { return mInitialized && mReady && !mShowing; }
    bool IsShowing() const override { return mShowing; }
    void Show(std::function<void(AdvertResult)> onResult) override {
        if (!IsReady()) {
            if (onResult) {
                onResult(AdvertResult::Failed);
            }
            return;
        }
        mShowing = true;
        mPending = std::move(onResult);
    }
    void Advance(float) override {
        if (mShowing) {
            mShowing = false;
            auto cb = std::move(mPending);
            mPending = nullptr;
            if (cb) {
                cb(mNextResult);
            }
        }
    }

    void SetReady(bool ready) { mReady = ready; }
    void SetNextResult(AdvertResult r) { mNextResult = r; }
    const std::string& GameId() const { return mGameId; }

private:
    std::string mGameId;
    bool mInitialized = false;
    bool mReady = true;
    bool mShowing = false;
    AdvertResult mNextResult = AdvertResult::Finished;
    std::function<void(AdvertResult)> mPending;
};

} // namespace platform
