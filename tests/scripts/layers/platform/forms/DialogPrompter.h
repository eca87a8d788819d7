/*
 * Derives a prompter from base::Prompter without adding members of its own.
 */
#pragma once
#include "platform/base/Prompt.h"
#include <QMessageBox>
namespace forms {
class DialogPrompter : public base::Prompter {};
}
