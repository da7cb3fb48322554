#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "platform/services/SqliteStore.h"
#include "support/ServicesTestSupport.h"

namespace {

using platform::SqliteStore;
using platform::services_test::TempDir;
using platform::services_test::WriteBytes;

AppOptions HeadlessIn(const TempDir& dir) {
    AppOptions options;
    options.headless = true;
    options.dataDir = dir.path();
    options.locale = "en-US";
    return options;
}

// The store's synchronous mode is a deployment setting, "normal" unless the data folder's
// skylift.ini says otherwise; a value that is neither is refused, not guessed.
TEST(AppServicesTest, TheStoreSyncsAsTheSettingSays) {
    struct Case {
        const char* ini;
        SqliteStore::Synchronous synchronous;
    };
    for (const Case c : {Case{"", SqliteStore::Synchronous::Normal},
                         Case{"[store]\nsynchronous = normal\n", SqliteStore::Synchronous::Normal},
                         Case{"[store]\nsynchronous = full\n", SqliteStore::Synchronous::Full}}) {
        TempDir dir;
        WriteBytes(dir / "skylift.ini", c.ini);
        AppServices services(HeadlessIn(dir));
        EXPECT_EQ(dynamic_cast<SqliteStore&>(*services.services().store).SynchronousMode(),
                  c.synchronous)
            << c.ini;
    }

    TempDir dir;
    WriteBytes(dir / "skylift.ini", "[store]\nsynchronous = off\n");
    EXPECT_THROW(AppServices{HeadlessIn(dir)}, std::runtime_error);
}

}  // namespace
