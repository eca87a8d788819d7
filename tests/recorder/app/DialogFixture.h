/*
 * Builds a dialog whose screen and hot keys are fakes, while the test keeps a hold on both. Make
 * hands the dialog a FakeGrabber that reports into the fixture's set of held keys, then runs
 * OnInitDialog, so the dialog is ready when the test gets it. The set and the grabber pointer
 * belong to the fixture, and the dialog must not outlive them.
 */
#pragma once
// The main dialog offscreen, on a made-up screen and hot keys that only record what is asked of
// them, with message boxes answered by a script.
#include <memory>
#include <set>
#include <vector>

#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "recorder/app/CReelspanDlg.h"
#include "recorder/settings/RegistryHelpers.h"
#include "tests/recorder/capture/CaptureTestKit.h"
#include "tests/recorder/kit/AppFixture.h"

class FakeGrabber : public reelsp2::IHotKeyGrabber {
 public:
  explicit FakeGrabber(std::set<int>& held, std::set<int> refused = {}) : m_held(held), m_refused(std::move(refused)) {}
  bool Register(int id, uint32_t, uint32_t) override {
    // Noted before the refusal, so tried also lists the keys that were turned down.
    tried.push_back(id);
    if (m_refused.count(id) != 0) return false;
    m_held.insert(id);
    return true;
  }
  void Unregister(int id) override { m_held.erase(id); }
  std::vector<int> tried;

 private:
  // A reference to the fixture's set, so the held keys can still be read after the dialog has
  // destroyed its grabber.
  std::set<int>& m_held;
  std::set<int> m_refused;
};

class DialogTest : public AppStateTest {
 protected:
  void SetUp() override {
    AppStateTest::SetUp();
    forms::EnsureApplication();
    QuietDialogSettings(m_dir + "/clip.avi", 32, 16);
  }
  std::unique_ptr<reelsp2::CReelspanDlg> Make(std::set<int> refused = {},
                                     const reelsp2::SoundInputFactory& sounds = reelsp2::MakeWaveInput) {
    auto grabber = std::make_unique<FakeGrabber>(m_held, std::move(refused));
    // Taken before the move empties grabber; it does not own the object and is valid only while
    // the grabber lives.
    m_grabber = grabber.get();
    auto dialog = std::make_unique<reelsp2::CReelspanDlg>(capturetest::FakeScreen(m_screen), std::move(grabber), sounds);
    dialog->OnInitDialog();
    return dialog;
  }
  static int32_t Status() {
    return reelsp2::ReadRegDword(registry::Root::CurrentUser, reelsp2::RecorderSettingsKey("State"), "Status", -1);
  }
  static void RunPosted() {
    // Several rounds, because handling one posted event may post another.
    for (int i = 0; i < 5; ++i) forms::Application::DoEvents();
  }

  base::ScriptedPrompter m_prompter;
  std::shared_ptr<capturetest::FakeScreenState> m_screen = std::make_shared<capturetest::FakeScreenState>();
  std::set<int> m_held;
  FakeGrabber* m_grabber = nullptr;
};

struct Look {
  const char* event;
  int32_t state;
  int startCaption, pauseCaption, icon, title, status;
};

