#pragma once
// The answerer of base::MsgBox, base::InputBox and base::ChooseFile that shows real dialogs with
// the caller's title, text, icon and buttons. A program installs one at start for its lifetime.
#include <memory>

#include "platform/base/Prompt.h"

namespace forms {

class DialogPrompter : public base::Prompter {
 public:
  DialogPrompter();
  ~DialogPrompter() override;
  DialogPrompter(const DialogPrompter&) = delete;
  DialogPrompter& operator=(const DialogPrompter&) = delete;

  base::MsgResult Message(const base::MessageRequest& request) override;
  std::optional<std::string> Input(const base::InputRequest& request) override;
  std::optional<std::string> ChooseFile(const base::FileDialogRequest& request) override;
  std::optional<uint32_t> ChooseColor(uint32_t start) override;

 private:
  base::Prompter* m_previous;
};

// The dialog prompter where the session's windows are on a screen a person sees; null on the
// offscreen platform, where messages stay on standard error and questions take the answer that
// changes nothing.
std::unique_ptr<DialogPrompter> PrompterOnScreen();

}  // namespace forms
