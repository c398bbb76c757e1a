#pragma once
// The three generators of the script library's "Editer" menu, each at most
// once per run. They belong to the library's opener, not to the library:
// closing the library leaves them open, and "Editer" on a library opened
// again brings the open one to the front instead of making another.
#include <QPointer>

namespace vorkan {

class Quete;
class gldblock;
class frmlvlblock;

class GeneratorWindows {
public:
    GeneratorWindows() = default;
    GeneratorWindows(const GeneratorWindows&) = delete;
    GeneratorWindows& operator=(const GeneratorWindows&) = delete;
    // The generators end with their owner.
    ~GeneratorWindows();

    Quete* openQuestGenerator();
    gldblock* openGuildBlock();
    frmlvlblock* openLevelBlock();

private:
    QPointer<Quete> questGenerator_;
    QPointer<gldblock> guildBlock_;
    QPointer<frmlvlblock> levelBlock_;
};

}  // namespace vorkan
