#pragma once

#include <QPointer>
#include <QWidget>

#include "game/services.h"
#include "platform/clock_random.h"
#include "platform/event_delivery.h"
#include "sound/sound_player.h"

namespace platform {

// The game's runtime on Qt and the sound service: message boxes, sound, a
// clock-seeded random source, the program's folder and the end of the program.
// Its boxes and its end are told to the delivery that runs the game's handlers.
class QtRuntime final : public game::Runtime {
public:
    explicit QtRuntime(EventDelivery& delivery,
                       sound::SoundPlayer::Start soundStart = sound::SoundPlayer::Start::Now)
        : delivery_(delivery), sound_(nullptr, soundStart)
    {
    }

    // The window the boxes belong to, so they open centred over it.
    void setDialogParent(QWidget* parent) { dialogParent_ = parent; }
    // Readies the boxes over that window ahead of the first (prepareBoxes).
    void prepareBoxes() const;

    void msgBox(std::string_view prompt, game::BoxStyle style,
                std::optional<std::string_view> title) override;
    void playSound(const std::string& fullPath) override;
    // Lets a runtime made with its sound held play; its latest sound starts now.
    void startSound() { sound_.release(); }
    void randomize() override;
    float rnd() override;
    std::string appPath() override;
    void end() override;

private:
    EventDelivery& delivery_;
    QPointer<QWidget> dialogParent_;
    ClockRandom random_;
    sound::SoundPlayer sound_;
};

} // namespace platform
