// The built programs tez and tez_research on an X display (run under xvfb-run): the main window's
// place and caption, a picture of it, one running copy, and a prompt quit without a sound device.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "interface/modelfiles/TribInjection.h"
#include "interface/shell/SettingsFile.h"
#include "platform/base/TextFile.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// AwaitMappedWindow compares the whole caption, so a change to the program's title has to be made
// here too; otherwise the tests wait out their time and fail.
const std::string kCaption = "Tez-VESK Modeling System UI for CE-QUAL-W2 v4.0";

// xcb_connect returns a connection object even when it fails, and that object has to be
// disconnected too, so the deleter needs no check for an error state.
struct XcbCloser {
  void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};
// xcb replies are allocated with malloc and belong to the caller. A failed request gives null,
// which unique_ptr holds without calling free, so callers test the result before using it.
template <class T>
std::unique_ptr<T, decltype(&std::free)> Reply(T* reply) {
  return {reply, &std::free};
}

class TezProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_x.reset(xcb_connect(nullptr, nullptr));
    ASSERT_FALSE(xcb_connection_has_error(m_x.get())) << "no X display: run under xvfb-run";
    // The screen data lies inside the connection's setup block, so m_screen is valid only as long
    // as the connection in m_x that it came from. Whoever replaces one has to replace the other.
    m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_x.get())).data;
    fs::create_directories(m_home.Path() + "/runtime");
    // The runtime folder has to be open to its owner alone, as the XDG rules require.
    fs::permissions(m_home.Path() + "/runtime", fs::perms::owner_all);
    // A settings file already there, so that start-up shows no message.
    const std::string userFolder = m_home.Path() + "/Documents/Tez_w2v4.0";
    fs::create_directories(userFolder);
    ASSERT_TRUE(base::WriteLines(userFolder + "/tez.ini",
                                 tez::DefaultSettingsLines(fs::path(TEZ_PROGRAM).parent_path().string())));
  }

  // display: the one to start on, when not the test's own.
  std::unique_ptr<QProcess> Start(const std::string& program, const std::string& display = "") {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!display.empty()) env.insert("DISPLAY", QString::fromStdString(display));
    env.insert("HOME", QString::fromStdString(m_home.Path()));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(m_home.Path() + "/runtime"));
    env.remove("XDG_CONFIG_HOME");
    env.insert("QT_QPA_PLATFORM", "xcb");
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(QString::fromStdString(program), {});
    EXPECT_TRUE(process->waitForStarted(30000)) << program;
    return process;
  }

  std::string Name(xcb_window_t window) {
    auto reply = Reply(xcb_get_property_reply(
        m_x.get(), xcb_get_property(m_x.get(), 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
        nullptr));
    if (!reply) return "";
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<size_t>(xcb_get_property_value_length(reply.get())));
  }

  // The top-level windows in their stacking order, bottom first.
  std::vector<xcb_window_t> TopLevels() {
    auto tree = Reply(xcb_query_tree_reply(m_x.get(), xcb_query_tree(m_x.get(), m_screen->root), nullptr));
    if (!tree) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {children, children + xcb_query_tree_children_length(tree.get())};
  }

  // Looks every 100 ms for up to 30 seconds and gives nullopt when the time is over. A window can
  // vanish between the listing and the question about it, which leaves a null reply; such a window
  // is passed over. Windows that exist but are not yet viewable are passed over too, so the caller
  // gets one that is on screen.
  std::optional<xcb_window_t> AwaitMappedWindow(const std::string& caption) {
    for (auto end = Clock::now() + std::chrono::seconds(30); Clock::now() < end;) {
      for (xcb_window_t w : TopLevels()) {
        auto attributes = Reply(xcb_get_window_attributes_reply(m_x.get(), xcb_get_window_attributes(m_x.get(), w), nullptr));
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && Name(w) == caption) return w;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::nullopt;
  }

  // A higher number is nearer the top. A window that is not in the list gets the list's length,
  // which is above every real place.
  size_t StackPlace(xcb_window_t window) {
    std::vector<xcb_window_t> all = TopLevels();
    return static_cast<size_t>(std::find(all.begin(), all.end(), window) - all.begin());
  }

  bool SaveScreen(const std::string& path) {
    const uint16_t w = m_screen->width_in_pixels, h = m_screen->height_in_pixels;
    auto image = Reply(xcb_get_image_reply(
        m_x.get(), xcb_get_image(m_x.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, m_screen->root, 0, 0, w, h, ~0u), nullptr));
    // The picture below assumes four bytes for each pixel. On a screen of 1024 by 768 that is 4096
    // bytes a line and 3145728 in all; a shorter reply comes from another pixel layout and is
    // refused.
    if (!image || xcb_get_image_data_length(image.get()) < w * h * 4) return false;
    // QImage does not copy this buffer, so the reply has to stay alive until the picture is saved.
    QImage picture(xcb_get_image_data(image.get()), w, h, qsizetype{w} * 4, QImage::Format_RGB32);
    return picture.save(QString::fromStdString(path));
  }

  // Asks the window to close the way a window manager does, so the program goes through its own
  // exit and can return an exit code. It does not wait: the callers watch the process for its end.
  void Close(xcb_window_t window) {
    auto atom = [&](const char* name) {
      auto reply = Reply(xcb_intern_atom_reply(
          m_x.get(), xcb_intern_atom(m_x.get(), 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
      return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    };
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the X server sends the event to the client that created the window.
    xcb_send_event(m_x.get(), 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    // Requests wait in a buffer until a flush or a reply is asked for, and no reply is asked for
    // here.
    xcb_flush(m_x.get());
  }

  testsupport::ScratchFolder m_home;
  std::unique_ptr<xcb_connection_t, XcbCloser> m_x;
  xcb_screen_t* m_screen = nullptr;
};

TEST_F(TezProgramTest, TheMainWindowSpansTheScreenAtTheTopLeftAndOneCopyRuns) {
  auto tez = Start(TEZ_PROGRAM);
  std::optional<xcb_window_t> window = AwaitMappedWindow(kCaption);
  ASSERT_TRUE(window) << "no window captioned " << kCaption;
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // let it paint
  auto geometry = Reply(xcb_get_geometry_reply(m_x.get(), xcb_get_geometry(m_x.get(), *window), nullptr));
  ASSERT_TRUE(geometry);
  EXPECT_EQ(geometry->x, 0);
  EXPECT_EQ(geometry->y, 0);
  // The frame that a window manager would add is part of the width the program asks for.
  EXPECT_NEAR(geometry->width, m_screen->width_in_pixels, 8);
  const std::string picture = "tez_main_window.png";
  ASSERT_TRUE(SaveScreen(picture));
  std::cout << "tez main window picture: " << fs::absolute(picture) << "\n";

  // A window laid over it, then a second start: it ends, and the first window comes up on top.
  const xcb_window_t cover = xcb_generate_id(m_x.get());
  xcb_create_window(m_x.get(), XCB_COPY_FROM_PARENT, cover, m_screen->root, 0, 0, 400, 300, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, m_screen->root_visual, 0, nullptr);
  xcb_map_window(m_x.get(), cover);
  xcb_flush(m_x.get());
  // The newer window lies on top at first. This has to hold beforehand, or the check after the
  // second start would prove nothing.
  ASSERT_GT(StackPlace(cover), StackPlace(*window));
  auto second = Start(TEZ_PROGRAM);
  EXPECT_TRUE(second->waitForFinished(30000));
  EXPECT_EQ(second->exitCode(), 0);
  // The second copy may end before the first has raised its window, so the order is polled for up
  // to 30 seconds.
  for (auto end = Clock::now() + std::chrono::seconds(30); Clock::now() < end && StackPlace(*window) < StackPlace(cover);) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_GT(StackPlace(*window), StackPlace(cover));
  EXPECT_EQ(tez->state(), QProcess::Running);

  const auto begin = Clock::now();
  Close(*window);
  EXPECT_TRUE(tez->waitForFinished(30000));
  // The wait above allows 30 seconds so that a slow exit is still seen as an exit; this tighter
  // bound is the actual demand.
  EXPECT_LT(Clock::now() - begin, std::chrono::seconds(6));
  EXPECT_EQ(tez->exitCode(), 0);
}

// A second start on another display of the user, with the same runtime folder, runs as its own
// instance: the first copy's window could not come forward where the user started the second.
TEST_F(TezProgramTest, ASecondStartOnAnotherDisplayShowsItsOwnWindowThere) {
  QProcess xvfb;
  // With -displayfd 1 the server picks a free display number itself and writes it to standard
  // output once it is ready, so the number need not be fixed here and no separate wait for the
  // server is needed.
  xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
  ASSERT_TRUE(xvfb.waitForStarted(30000));
  std::string number;
  // The output can arrive in pieces, so it is collected until the newline shows that the number is
  // complete: "99" and a newline become ":99".
  for (auto end = Clock::now() + std::chrono::seconds(30); Clock::now() < end && number.find('\n') == std::string::npos;) {
    xvfb.waitForReadyRead(200);
    number += xvfb.readAllStandardOutput().toStdString();
  }
  ASSERT_NE(number.find('\n'), std::string::npos) << "Xvfb gave no display number";
  const std::string other = ":" + number.substr(0, number.find('\n'));

  auto first = Start(TEZ_PROGRAM);
  std::optional<xcb_window_t> firstWindow = AwaitMappedWindow(kCaption);
  ASSERT_TRUE(firstWindow);
  auto second = Start(TEZ_PROGRAM, other);
  {
    // The helpers look at the other display for a while.
    std::unique_ptr<xcb_connection_t, XcbCloser> x(xcb_connect(other.c_str(), nullptr));
    ASSERT_FALSE(xcb_connection_has_error(x.get()));
    // Name, TopLevels and Close work through m_x and m_screen, so both are switched together. From
    // here x keeps this display's connection open. Up to the swap back the checks are EXPECTs,
    // which do not leave the function, so the old pair is always restored.
    std::swap(m_x, x);
    xcb_screen_t* const screen = m_screen;
    m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_x.get())).data;
    const std::optional<xcb_window_t> window = AwaitMappedWindow(kCaption);
    EXPECT_TRUE(window) << "no window on " << other;
    EXPECT_EQ(second->state(), QProcess::Running);
    // Under a loaded machine the close can come before the window takes it: ask again, and keep
    // this display's connection until the copy has ended.
    bool ended = false;
    for (auto end = Clock::now() + std::chrono::seconds(30); window && !ended && Clock::now() < end;) {
      Close(*window);
      ended = second->waitForFinished(2000);
    }
    EXPECT_TRUE(ended);
    // Afterwards x holds the other display's connection, which closes at the end of this block.
    std::swap(m_x, x);
    m_screen = screen;
  }
  // Closing the second copy must leave the first one alone.
  EXPECT_EQ(first->state(), QProcess::Running);
  Close(*firstWindow);
  EXPECT_TRUE(first->waitForFinished(30000));
  // The server is stopped last, as the second copy was its client and would have lost its display.
  xvfb.terminate();
  xvfb.waitForFinished(5000);
}

// Uses no fixture, so it needs no X display and checks the built folder even where no window can
// open.
TEST(TezProgramFolder, HoldsTheFilesTezReadsFromIt) {
  const std::string folder = fs::path(TEZ_PROGRAM).parent_path().string();
  for (const char* name : {"const.def", "tez_start.wav", "tez_quit.wav", "Qin_br1.def", "Met.def", "build.xpm"}) {
    EXPECT_TRUE(fs::is_regular_file(folder + "/" + name)) << name;
  }
  // The input editor's constituent names.
  auto names = tez::ReadConstNames(folder + "/const.def");
  ASSERT_TRUE(names.ok());
  // Two entries far apart are checked, so a list shifted by one would be noticed.
  EXPECT_EQ(names.value()[1], "Tracer (g/m^3)");
  EXPECT_EQ(names.value()[21], "CBOD (g/m^3)");
}

// This edition shows the same caption, so the same search finds its window. Only starting and
// closing are checked here.
TEST_F(TezProgramTest, TheResearchEditionIsBuiltAndStarts) {
  auto tez = Start(TEZ_RESEARCH_PROGRAM);
  std::optional<xcb_window_t> window = AwaitMappedWindow(kCaption);
  ASSERT_TRUE(window);
  Close(*window);
  EXPECT_TRUE(tez->waitForFinished(30000));
}

}  // namespace
