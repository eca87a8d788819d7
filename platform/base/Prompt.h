#pragma once
// Message boxes, input boxes and file dialogs as requests to one answerer: the windowing layer
// installs one that shows them; tests install a scripted one. Code that only reads files can show
// the system's messages without depending on widgets.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Message.h"

namespace base {

struct InputRequest {
  std::string prompt, title, defaultText;
};

enum class FileDialogMode { Open, Save, Folder };
struct FileDialogRequest {
  FileDialogMode mode = FileDialogMode::Open;
  std::string title;
  std::string filter;  // "Portfolio (*.fol)|*.fol|All files (*.*)|*.*"
  int filterIndex = 1;
  std::string initialFolder;
  std::string fileName;
  // Added to a name typed without an extension ("lcd"); empty adds none.
  std::string defaultExtension;
  bool overwritePrompt = true;
};

class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual MsgResult Message(const MessageRequest& request) = 0;
  // nullopt when the user cancels.
  virtual std::optional<std::string> Input(const InputRequest& request) = 0;
  virtual std::optional<std::string> ChooseFile(const FileDialogRequest& request) = 0;
  // A colour (red + 256 green + 65536 blue) chosen starting from start; nullopt when cancelled.
  virtual std::optional<uint32_t> ChooseColor(uint32_t start) = 0;
};

// The answerer in use; without one installed, messages go to standard error and a question takes
// the answer that does nothing (No, Cancel, Abort): nothing is done that nobody was asked about.
// Inputs and file dialogs are cancelled.
Prompter& CurrentPrompter();
// Installs an answerer (not owned); nullptr restores the default. Returns the previous one.
Prompter* SetPrompter(Prompter* prompter);

MsgResult MsgBox(const std::string& prompt, MsgButtons buttons = MsgButtons::OK,
                 MsgIcon icon = MsgIcon::None, const std::string& title = "", int defaultButton = 1);
// Shows each message in turn, or the one message when there is one; the caller does not ask for
// an answer.
void ShowMessages(const Messages& messages);
void ShowMessage(const std::optional<MessageRequest>& message);
std::optional<std::string> InputBox(const std::string& prompt, const std::string& title = "",
                                    const std::string& defaultText = "");
std::optional<std::string> ChooseFile(const FileDialogRequest& request);
std::optional<uint32_t> ChooseColor(uint32_t start);

// An answerer for tests: records every request and answers from queues; an empty queue answers
// the first button of a message and cancels inputs and dialogs. Installs itself for its lifetime.
class ScriptedPrompter : public Prompter {
 public:
  ScriptedPrompter();
  ~ScriptedPrompter() override;
  ScriptedPrompter(const ScriptedPrompter&) = delete;
  ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;

  void AnswerMessage(MsgResult result) { m_messageAnswers.push_back(result); }
  void AnswerInput(std::optional<std::string> text) { m_inputAnswers.push_back(std::move(text)); }
  void AnswerFile(std::optional<std::string> path) { m_fileAnswers.push_back(std::move(path)); }
  void AnswerColor(std::optional<uint32_t> color) { m_colorAnswers.push_back(color); }

  MsgResult Message(const MessageRequest& request) override;
  std::optional<std::string> Input(const InputRequest& request) override;
  std::optional<std::string> ChooseFile(const FileDialogRequest& request) override;
  std::optional<uint32_t> ChooseColor(uint32_t start) override;

  std::vector<MessageRequest> messages;
  std::vector<InputRequest> inputs;
  std::vector<FileDialogRequest> fileDialogs;
  std::vector<uint32_t> colorDialogs;  // the starting colour of each

 private:
  std::vector<MsgResult> m_messageAnswers;
  std::vector<std::optional<std::string>> m_inputAnswers;
  std::vector<std::optional<std::string>> m_fileAnswers;
  std::vector<std::optional<uint32_t>> m_colorAnswers;
  Prompter* m_previous = nullptr;
};

}  // namespace base
