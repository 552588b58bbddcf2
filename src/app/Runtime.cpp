#include "app/Runtime.h"

#include <chrono>
#include <filesystem>

#include "app/FrameStats.h"
#include "app/StopSignal.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/audio/AudioBackend.h"
#include "platform/input/Screen.h"
#include "platform/input/scripted/ScriptedInput.h"
#include "platform/input/sdl/SdlInput.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Resources.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/services/DesktopServices.h"
#include "platform/ui/UiSystem.h"

namespace sk {

constexpr int kScreenshotFrames = 180;

// Saves the preferences now and then, so a crash loses only the last moments, and at once when
// the game loses focus or goes to the background, where a phone may end it without a word.
class PrefsAutosave final : public EngineSystem {
public:
    void OnFrameEnd() override {
        bool focused = Application::isFocused();
        if (focused_ && !focused) PlayerPrefs::SaveBeforeLeaving();
        focused_ = focused;
        PlayerPrefs::AutoSave(Time::unscaledTime());
    }

private:
    bool focused_ = true;
};

struct Runtime::Impl {
    AppOptions options;
    PrefsAutosave autosave;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<AudioBackend> audio;
    std::unique_ptr<PhysicsSystem> physics;
    std::unique_ptr<UiSystem> ui;
    std::chrono::steady_clock::time_point last;
    int framesRun = 0;
    FrameStats stats;
};

Runtime::Runtime(const AppOptions& options) : impl_(std::make_unique<Impl>()) {
    impl_->options = options;
    // Headless runs and screenshots step a fixed 1/60 s, so a screenshot is the same every time.
    if (!impl_->options.fixedDt && (impl_->options.headless || !options.screenshot.empty()))
        impl_->options.fixedDt = 1.0f / 60.0f;
    Random::InitState(options.seed);
#ifndef __EMSCRIPTEN__
    StopSignal::Install();
#endif
    Resources::SetRoot(options.assetsDir.empty() ? "assets" : options.assetsDir);
    if (!options.dataDir.empty()) PlayerPrefs::SetDataDirectory(options.dataDir);
    Engine::Init();
    if (!options.headless) {
        WindowOptions w;
        if (options.width > 0) w.width = options.width;
        if (options.height > 0) w.height = options.height;
        w.hidden = !options.screenshot.empty();
        impl_->window = Window::Create(w);
    }
    if (impl_->window) {
        // The bot plays through scripted touches; a person through the window's events.
        if (options.autoplay) {
            ScriptedInput::Install();
        } else {
            SdlInput* input = SdlInput::Install();
            impl_->window->SetEventSink(input->EventSink());
        }
        impl_->renderer = Renderer::CreateGl(*impl_->window);
        if (!impl_->renderer) {
            Debug::LogError("the OpenGL renderer could not start; nothing will be drawn");
            impl_->renderer = Renderer::CreateNull();
        }
    } else {
        Screen::SetSize(options.width > 0 ? options.width : 720, options.height > 0 ? options.height : 1280);
        ScriptedInput::Install();
        impl_->renderer = Renderer::CreateNull();
    }
    impl_->physics = std::make_unique<PhysicsSystem>();
    Engine::AddSystem(impl_->physics.get());
    impl_->ui = std::make_unique<UiSystem>();
    impl_->audio = AudioBackend::Create(!options.headless);
    Engine::AddSystem(impl_->renderer.get());
    Engine::AddSystem(&impl_->autosave);
    // Desktop stand-ins for the phone SDKs. Unattended headless runs close advertisements when
    // they end; a person (or the bot) closes them with the overlay's button.
    DesktopServicesOptions services;
    services.ads.viewer = options.headless && !options.autoplay ? AdViewer::WatchToEnd : AdViewer::Manual;
    services.ads.waitForCallbacks = impl_->options.fixedDt.has_value();
    services.ads.seed = options.seed;
#ifdef __EMSCRIPTEN__
    services.ads.callbackThread = false;  // the browser build has no threads
#endif
    DesktopServices::Install(services);
}

Runtime::~Runtime() {
    if (!impl_->options.stats.empty()) impl_->stats.Write(impl_->options.stats);
    Engine::Shutdown();
    DesktopServices::Uninstall();
    PlayerPrefs::Close();
}

bool Runtime::SaveScreenshot(const std::string& path) { return impl_->renderer->SaveScreenshot(path); }

bool Runtime::headless() const { return impl_->options.headless; }

std::string Runtime::stopReason() const {
    if (int signal = StopSignal::received()) return StopSignal::Name(signal);
    if (impl_->window && impl_->window->quitRequested()) return "the window was closed";
    return "";
}
float Runtime::frameDt() const { return impl_->options.fixedDt.value_or(1.0f / 60.0f); }

bool Runtime::Start() {
    impl_->last = std::chrono::steady_clock::now();
    return SceneManager::LoadSceneNow(impl_->options.scene);
}

void Runtime::Frame() {
    impl_->stats.BeginFrame();
    float dt;
    if (impl_->options.fixedDt) {
        dt = *impl_->options.fixedDt;
    } else {
        auto now = std::chrono::steady_clock::now();
        dt = std::chrono::duration<float>(now - impl_->last).count();
        impl_->last = now;
        dt = dt > 0.1f ? 0.1f : dt;  // a hitch must not turn into a jump
    }
    if (impl_->window) impl_->window->PumpEvents();
    if (StopSignal::received()) Engine::Quit();
    Engine::Tick(dt);
    if (impl_->window && impl_->options.screenshot.empty()) impl_->window->SwapBuffers();
    else if (impl_->window) impl_->window->FinishFrame();
    ++impl_->framesRun;
    impl_->stats.EndFrame();
}

int Runtime::Run() {
    int frames = impl_->options.frames;
    // Three seconds by default: past the boot scene's empty first frame, with the banner loaded.
    if (!impl_->options.screenshot.empty() && frames == 0) frames = kScreenshotFrames;
    while (!Engine::quitRequested() && (frames == 0 || impl_->framesRun < frames)) Frame();
    if (!impl_->options.screenshot.empty() && !SaveScreenshot(impl_->options.screenshot)) return 1;
    return Engine::exitCode();
}

std::string Runtime::FindAssets(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> candidates{"assets"};
    // Started through PATH, argv[0] is a bare name: the kernel's link names the real file.
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec && argv0) self = fs::weakly_canonical(fs::path(argv0), ec);
    for (fs::path p = self.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
        candidates.push_back(p / "assets");
    for (auto& c : candidates)
        if (IsAssetRoot(c.string())) return c.string();
    return "assets";
}

bool Runtime::IsAssetRoot(const std::string& dir) {
    std::error_code ec;
    return std::filesystem::is_directory(std::filesystem::path(dir) / "Scenes", ec);
}

}  // namespace sk
