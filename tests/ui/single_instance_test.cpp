/*
 * Tests SingleInstance, which lets one copy of a program hold a server folder: claim succeeds only
 * for the first holder of a given program and folder, and a later copy's wakeRunning reaches the
 * holder, which emits woken.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <filesystem>
#include <memory>

#include "support/temp_server.h"
#include "ui/single_instance.h"

namespace vorkan::ui {
namespace {

const QString kProgram = QStringLiteral("VorkanEditeur.dat");

TEST(SingleInstance, ASecondStartOnTheSameFolderWakesTheFirstOne) {
    test::TempServer server;
    SingleInstance first(kProgram, server.root());
    ASSERT_TRUE(first.claim());
    QSignalSpy woken(&first, &SingleInstance::woken);

    // The same folder by another spelling of its path.
    SingleInstance second(kProgram, server.root() / "." / "");
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(second.wakeRunning());
    EXPECT_TRUE(woken.wait(2000));
    EXPECT_EQ(woken.count(), 1);
}

TEST(SingleInstance, OtherFoldersAndOtherProgramsRunBesideIt) {
    test::TempServer server;
    test::TempServer other;
    SingleInstance first(kProgram, server.root());
    ASSERT_TRUE(first.claim());
    SingleInstance elsewhere(kProgram, other.root());
    EXPECT_TRUE(elsewhere.claim());
    SingleInstance launcher(QStringLiteral("VorkanEditeur"), server.root());
    EXPECT_TRUE(launcher.claim());
}

TEST(SingleInstance, TheFolderIsFreeOnceTheFirstOneEnds) {
    test::TempServer server;
    auto first = std::make_unique<SingleInstance>(kProgram, server.root());
    ASSERT_TRUE(first->claim());
    // Destroying the holder releases the folder, so a later instance can claim it.
    first.reset();
    SingleInstance next(kProgram, server.root());
    EXPECT_TRUE(next.claim());
    // Nobody holds the folder but `next`, which answers.
    SingleInstance third(kProgram, server.root());
    EXPECT_FALSE(third.claim());
    EXPECT_TRUE(third.wakeRunning(1000));
}

TEST(SingleInstance, NobodyAnswersWhenNoCopyRuns) {
    test::TempServer server;
    const SingleInstance alone(kProgram, server.root());
    // With no holder, wakeRunning gets no answer and returns false.
    EXPECT_FALSE(alone.wakeRunning(300));
}

}  // namespace
}  // namespace vorkan::ui
