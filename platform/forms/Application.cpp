#include "platform/forms/Application.h"

#include <QApplication>
#include <QLocale>
#include <QSessionManager>
#include <QStandardPaths>
#include <xcb/xcb.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace forms {

namespace {
std::string g_title;
bool g_running = false;
}  // namespace

struct Application::Session {
  std::unique_ptr<QApplication> app;
};

std::string Application::StartProblem() {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const std::string chosen = platform != nullptr ? platform : "";
  // A platform without windows on a display (offscreen, or one named by the user) needs nothing.
  const bool onDisplay = chosen.empty() || chosen.rfind("xcb", 0) == 0;
  if (!onDisplay || (chosen.empty() && set("WAYLAND_DISPLAY"))) return "";
  if (!set("DISPLAY")) {
    return "There is no display to show windows on: DISPLAY is not set. Start the program in a desktop "
           "session, or set DISPLAY to an X display.";
  }
  // The toolkit aborts on a display it cannot open, so it is opened here first.
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool opened = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  if (opened) return "";
  return std::string("There is no display to show windows on: no X server lets this program in at DISPLAY ") +
         std::getenv("DISPLAY") + ". Start the program in a desktop session, or set DISPLAY to a running X display.";
}

bool Application::CanStart(const std::string& program) {
  const std::string problem = StartProblem();
  if (problem.empty()) return true;
  std::fprintf(stderr, "%s: %s\n", program.c_str(), problem.c_str());
  return false;
}

bool Application::OnScreen() {
  if (qGuiApp == nullptr) return false;
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

Application::Application(int& argc, char** argv, const std::string& title) : m_session(std::make_unique<Session>()) {
  m_session->app = std::make_unique<QApplication>(argc, argv);
  // The programs end through their own exit sequence, never because a last window was closed.
  QApplication::setQuitOnLastWindowClosed(false);
  // The toolkit takes the user's locale; numbers are never read or written through it.
  std::setlocale(LC_NUMERIC, "C");
  g_title = title;
  g_running = true;
}

void Application::OnSessionEnd(std::function<void()> ended) {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (app == nullptr) return;
  QObject::connect(app, &QGuiApplication::commitDataRequest, app,
                   [ended = std::move(ended)](QSessionManager&) { ended(); });
}

Application::~Application() {
  g_running = false;
}

int Application::Run() { return QApplication::exec(); }

void Application::Quit(int code) { QCoreApplication::exit(code); }

void Application::DoEvents() { QCoreApplication::processEvents(); }

const std::string& Application::Title() { return g_title; }

bool Application::Running() { return g_running; }

double Application::RegionalNumber(const std::string& text) {
  bool ok = false;
  const double value = QLocale::system().toDouble(QString::fromStdString(text), &ok);
  return ok ? value : 0.0;
}

std::string Application::DocumentsFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

void EnsureApplication(const std::string& title) {
  if (Application::Running()) return;
  static int argc = 1;
  static char name[] = "forms";
  static char* argv[] = {name, nullptr};
  // Kept to the end of the process: the toolkit cannot be torn down safely during static exit.
  static Application* app = new Application(argc, argv, title);
  (void)app;
}

}  // namespace forms
