// The resource-project manager over an installation of the test's own, with its boxes answered,
// and the sample project's resource files written for the test.
#pragma once

#include "BuilderInstallation.h"
#include "MessageBoxHook.h"
#include "ResourceProjectManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class ProjectTest : public ::testing::Test {
protected:
    explicit ProjectTest(const zvtest::InstallationParts& parts = {}) : installation(parts) {}
    ~ProjectTest() override;

    // Makes and initialises the manager, with the sample universe's project as the repository.
    void StartManager();
    // A resource file of the sample project "shop" with a form of CUSTOMER (and of ORDER when
    // asked), written in the scratch folder; the result is its path.
    std::string WriteShopFile(const std::string& name, bool withOrderForm = false);
    // Deletes the manager, which writes the history.
    void StopManager() { manager.reset(); }

    zvtest::BuilderInstallation installation;
    zvtest::MessageBoxHook boxes;
    std::unique_ptr<ResourceProjectManager> manager;
};
