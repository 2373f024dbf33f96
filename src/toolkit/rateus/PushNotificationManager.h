// PushNotificationManager: push notices. It listens on the toolkit bus for the four push events
// (opened, received, registered, registration failed) that a push SDK's listener raises, and
// writes one log line for each. Its service comes from the factory; this build's is a placeholder
// that never delivers, so the events come only from a listener (tests, the developer console).
#pragma once

#include <memory>
#include <string>

#include "toolkit/events/EventsObserver.h"
#include "toolkit/startup/IReadyCheck.h"

namespace game {

class IPushNotificationService {
public:
    virtual ~IPushNotificationService() = default;
    virtual void Init() = 0;
};

class IPushNotificationListener {
public:
    virtual ~IPushNotificationListener() = default;
    virtual void RaisePushOpened(const std::string& message) = 0;
    virtual void RaisePushReceived(const std::string& message) = 0;
    virtual void RaisePushRegistered(bool success, const std::string& token) = 0;
};

class IPushNotificationInitableListener {
public:
    virtual ~IPushNotificationInitableListener() = default;
    virtual void Init() = 0;
    virtual void Dispose() = 0;
};

class DummyPushNotificationService final : public IPushNotificationService {
public:
    void Init() override;
};
// Services of other builds' push SDKs; nothing to start here.
class DevToDevPushNotificationService final : public IPushNotificationService {
public:
    void Init() override {}
};
class FirebasePushNotificationService final : public IPushNotificationService {
public:
    void Init() override {}
};

// What a push SDK calls: each call becomes the matching bus event, with {"message": message}
// or {"token": token}.
class DevToDevPushNotificationListener final : public IPushNotificationListener {
public:
    static constexpr const char* MessageKey = "message";
    static constexpr const char* TokenKey = "token";

    void RaisePushOpened(const std::string& message) override;
    void RaisePushReceived(const std::string& message) override;
    void RaisePushRegistered(bool success, const std::string& token) override;
};

class PushNotificationFactory {
public:
    static std::unique_ptr<IPushNotificationService> CreatePushNotificationService() {
        return std::make_unique<DummyPushNotificationService>();
    }
};

class PushNotificationManager final : public IReadyCheck {
public:
    PushNotificationManager();
    ~PushNotificationManager() override;
    PushNotificationManager(const PushNotificationManager&) = delete;
    PushNotificationManager& operator=(const PushNotificationManager&) = delete;

    bool IsReady() const override { return _isReady; }
    // Starts the service (start-up, once the SDKs are in).
    void Init();

private:
    void OnPushOpened(const EventPayload&);
    void OnPushReceived(const EventPayload&);
    void OnPushRegisteredSuccess(const EventPayload&);
    void OnPushRegisteredError(const EventPayload&);

    std::unique_ptr<IPushNotificationService> _pushNotificationService;
    bool _isReady = false;
};

}  // namespace game
