/*
 * Undoes the user-level registration: first the menu entries, then the settings and install
 * location in the registry, and finally the maker's key if nothing is left below it. Missing
 * entries or keys are no error, so it can run again.
 */
#include "recorder/install/SelfUninstall.h"

#include "platform/registry/Registry.h"
#include "recorder/install/DesktopEntries.h"
#include "recorder/settings/state.h"

namespace reelsp2 {

void RemoveRecorderRegistryEntries(const std::string& makerWord, const std::string& applicationName) {
  // The word must match the maker's part of the installer's location key, or the install location
  // stays behind.
  const std::string makerKey = "SOFTWARE\\" + makerWord;
  registry::Key maker = registry::Key::Open(registry::Root::CurrentUser, makerKey, registry::Key::Access::ReadWrite);
  if (!maker.IsOpen()) return;
  maker.DeleteTree(applicationName);
  // The install location, kept by the installer below the maker's key.
  maker.DeleteTree("Reelsp2");
  // Only subkeys count here; values set directly in the maker's key do not keep it.
  if (!maker.SubkeyNames().empty()) return;
  registry::Key software = registry::Key::Open(registry::Root::CurrentUser, "SOFTWARE", registry::Key::Access::ReadWrite);
  if (software.IsOpen()) software.DeleteTree(makerWord);
}

void SelfUninstall() {
  RemoveDesktopEntries();
  RemoveRecorderRegistryEntries("Fenmarch", applicationName);
}

}  // namespace reelsp2
