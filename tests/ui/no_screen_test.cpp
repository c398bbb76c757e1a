// Both programs started for their windows where there is no screen, as from
// a task scheduler or a remote shell: they say so and name the option that
// needs none, where Qt would abort.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include "support/case_name.h"

namespace vorkan::test {
namespace {

using vorkan::test::operator<<;  // cases print as their `what`

struct ProgramCase {
    const char* what;
    const char* program;
    std::string err;
};

class NoScreen : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(NoScreen, IsSaidInFrenchWithTheOptionThatNeedsNone) {
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
        environment.remove(QString::fromLatin1(name));
    }
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(GetParam().program), {});
    ASSERT_TRUE(process.waitForFinished(60000)) << process.errorString().toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_EQ(process.readAllStandardError().toStdString(), GetParam().err);
    EXPECT_EQ(process.readAllStandardOutput().toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    ProgramStart, NoScreen,
    ::testing::Values(ProgramCase{"launcher", VORKAN_LAUNCHER_PROGRAM,
                                  "Aucun écran n'a été trouvé : VorkanEditeur ne peut pas ouvrir ses fenêtres.\n"
                                  "Sans écran, « VorkanEditeur --sauvegarde » sauvegarde les données du serveur ; "
                                  "« VorkanEditeur --aide » en dit plus.\n"},
                      ProgramCase{"offline editor", VORKAN_OFFLINE_PROGRAM,
                                  "Aucun écran n'a été trouvé : VorkanEditeur.dat ne peut pas ouvrir ses fenêtres.\n"
                                  "Sans écran, « VorkanEditeur.dat --verifier » vérifie les données du serveur ; "
                                  "« VorkanEditeur.dat --aide » en dit plus.\n"}),
    CaseName());

}  // namespace
}  // namespace vorkan::test

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
