#include "app/AppServices.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "app/AppOptions.h"
#include "app/SettingNames.h"
#include "platform/culture/LocaleCulture.h"
#include "platform/engine/Engine.h"
#include "platform/notifications/DesktopNotifications.h"
#include "platform/services/Assets.h"
#include "platform/services/AudioTally.h"
#include "platform/services/Dispatcher.h"
#include "platform/services/FakeClock.h"
#include "platform/services/PlayerNotices.h"
#include "platform/services/SeededRandom.h"
#include "platform/services/Settings.h"
#include "platform/services/SpdLog.h"
#include "platform/services/SteppedClock.h"
#include "platform/services/SystemClock.h"
#include "platform/services/VibrationTally.h"
#include "platform/simulated/SimulatedServices.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/ReportedStore.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/SaveLock.h"
#include "platform/store/SaveRepair.h"
#include "platform/store/SaveUpkeep.h"
#include "platform/store/SqliteStore.h"

namespace {

// Runs without a window repeat from the same seed unless told otherwise.
constexpr std::uint32_t kOffscreenSeed = 1;

// "store.synchronous": "normal" keeps every returned write across the app's death, "full" also
// across a power loss, at the cost of a device sync per write.
platform::SqliteStore::Options StoreOptions(const platform::Settings& settings,
                                            platform::Log& log) {
    const std::string synchronous = settings.GetOr("store.synchronous", "normal");
    if (synchronous == "full") {
        return {.synchronous = platform::SqliteStore::Synchronous::Full, .log = &log};
    }
    if (synchronous == "normal") return {.log = &log};
    throw std::runtime_error("the setting store.synchronous is '" + synchronous +
                             "'; use 'normal' or 'full'");
}

}  // namespace

AppServices::AppServices(const AppOptions& options, platform::SqliteStore* scratchSave)
    : dataDir_(platform::DataDirectory::Resolve(options.dataDir)),
      // A scratch save's folder is the simulator's own, made for it alone. Its lock would only
      // be held up there: a chart's gnuplot that another thread starts keeps a copy of every
      // descriptor, an ended session's lock too, until it runs its program.
      lock_(scratchSave ? nullptr : std::make_unique<platform::SaveLock>(dataDir_)) {
    platform::SpdLog::Options logOptions;
    // A headless run keeps its terminal for the summary; the log file still gets every line.
    logOptions.toStderr = !options.offscreen();
    log_ = std::make_unique<platform::SpdLog>(platform::SpdLog::FileIn(dataDir_), logOptions);
    settings_ = std::make_unique<platform::Settings>(
        platform::Settings::Load({platform::AssetDirectory(), dataDir_},
                                 platform::Settings::ProcessEnvironment(), log_.get()));
    settings_->WarnUnknown(SettingNames());
    if (options.adsFill) {
        const std::string fill = std::to_string(*options.adsFill);
        settings_->Set("ads.fillRate", fill);
        settings_->Set("appOpen.fillRate", fill);
    }
    for (const auto& [name, value] : options.settings)
        settings_->Set(name, value, "the page's address");
    backups_ = std::make_unique<platform::SaveBackups>(
        platform::SaveBackups::FolderIn(dataDir_), settings_->GetWhole("backups.keep", 5, 1, 1000));
    const double backupMinutes =
        settings_->GetNumber("backups.everyMinutes", 5.0, 0.1, 24.0 * 60.0);

    if (options.offscreen()) {
        // Starts at the real time once (or where told), so saved stamps stay meaningful, then
        // moves only with the frames.
        const auto startUtc = options.clockStart.value_or(std::chrono::system_clock::now());
        auto fake = std::make_unique<platform::FakeClock>(platform::SystemClock::ToLocal(startUtc),
                                                          startUtc);
        steppedClock_ = std::make_unique<platform::SteppedClock>(*fake);
        clock_ = std::move(fake);
    } else {
        clock_ = std::make_unique<platform::SystemClock>();
    }

    culture_ = std::make_unique<platform::LocaleCulture>(
        options.locale.empty() ? platform::LocaleCulture::FromEnvironment()
                               : platform::LocaleCulture(options.locale));

    notices_ = std::make_unique<platform::PlayerNotices>();
    if (scratchSave) {
        store_ = scratchSave;
    } else {
        platform::OpenedSave save = platform::OpenSaveRepairing(
            platform::SqliteStore::FileIn(dataDir_), StoreOptions(*settings_, *log_), *backups_,
            clock_->LocalNow(), *log_);
        ownStore_ = std::move(save.store);
        store_ = ownStore_.get();
        if (save.restoredFrom) {
            saveRestored_ = true;
            notices_->Post("Your save was damaged and has been restored from " +
                           culture_->FormatShortTime(save.restoredFrom->time));
        }
    }
    if (const auto pipe = platform::ReportedStore::PipeFromEnvironment()) {
        reported_ = std::make_unique<platform::ReportedStore>(*store_, *pipe);
        saveFront_ = reported_.get();
    }
    saveUpkeep_ = std::make_unique<platform::SaveUpkeep>(
        *store_, *backups_, *clock_, *notices_, *log_,
        platform::SaveUpkeep::Options{.backupSeconds = backupMinutes * 60.0,
                                      .backups = ownStore_ != nullptr});
    // What a kill during a backup left behind goes; then the save as it was before this run
    // writes anything is backed up (a scratch save never is).
    backups_->RemoveLeftovers();
    if (ownStore_ && !store_->created()) saveUpkeep_->BackUp();
    if (options.seed) {
        random_ = std::make_unique<platform::SeededRandom>(*options.seed);
    } else if (options.offscreen()) {
        random_ = std::make_unique<platform::SeededRandom>(kOffscreenSeed);
    } else {
        random_ = std::make_unique<platform::SeededRandom>(platform::SeededRandom::FromEntropy());
    }
    dispatcher_ = std::make_unique<platform::Dispatcher>();
    online_ =
        std::make_unique<platform::SimulatedServices>(*settings_, dataDir_, *clock_, *random_);
    notifications_ = std::make_unique<platform::DesktopNotifications>(
        *store_, platform::DesktopNotifications::JournalIn(dataDir_), *log_);
    if (options.offscreen()) {
        auto audio = std::make_unique<platform::AudioTally>();
        audioTally_ = audio.get();
        audio_ = std::move(audio);
        auto vibration = std::make_unique<platform::VibrationTally>();
        vibrationTally_ = vibration.get();
        vibration_ = std::move(vibration);
    }
    // Last: a start that fails leaves no scratch save pointing at its log.
    if (!ownStore_) store_->LogTo(log_.get());
}

AppServices::~AppServices() {
    if (ownStore_) return;
    // A scratch save is handed back whole (what it held since the quit committed), and it
    // outlives this run's log.
    store_->CommitUnsaved();
    store_->LogTo(nullptr);
}

platform::Services AppServices::services() {
    platform::Services s;
    s.store = saveFront_ ? saveFront_ : store_;
    s.log = log_.get();
    s.clock = clock_.get();
    s.culture = culture_.get();
    s.random = random_.get();
    s.dispatcher = dispatcher_.get();
    s.vibration = vibration_.get();
    s.audio = audio_.get();
    s.settings = settings_.get();
    s.notifications = notifications_.get();
    s.notices = notices_.get();
    s.betweenFrames = upkeepFront_ ? upkeepFront_ : saveUpkeep_.get();
    online_->Fill(s);
    return s;
}

void AppServices::FrontSave(platform::SavedStateStore& store, platform::BetweenFrames& upkeep) {
    saveFront_ = &store;
    upkeepFront_ = &upkeep;
}

platform::BetweenFrames& AppServices::saveUpkeep() {
    return *saveUpkeep_;
}

platform::Log& AppServices::log() {
    return *log_;
}

void AppServices::AttachTo(platform::Engine& engine) {
    online_->Attach(engine);
}

void AppServices::PlayThrough(std::unique_ptr<platform::AudioOutput> audio,
                              std::unique_ptr<platform::Vibration> vibration) {
    audio_ = std::move(audio);
    vibration_ = std::move(vibration);
}

void AppServices::AdvanceWallClock(double seconds) {
    if (steppedClock_) steppedClock_->Advance(seconds);
}

std::vector<std::string> AppServices::TallyLines() const {
    std::vector<std::string> lines;
    if (audioTally_) {
        // One-shots and loops together, by clip.
        platform::AudioTally::Counts plays = audioTally_->oneShots();
        for (const auto& [clip, count] : audioTally_->loops()) plays[clip] += count;
        std::string sounds = "sounds:";
        for (const auto& [clip, count] : plays) sounds += " " + clip + " x" + std::to_string(count);
        lines.push_back(plays.empty() ? "sounds: none" : sounds);
    }
    if (vibrationTally_) lines.push_back("vibrations: " + std::to_string(vibrationTally_->count()));
    return lines;
}
