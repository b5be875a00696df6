// The category tree with 1,000 categories: rebuilding it from the rows, saving its state, and restoring it from
// that state as at every start.
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeUserSettings.h"
#include "richtext/TextBuffer.h"
#include "store/ClipStore.h"
#include "store/Settings.h"
#include "views/CategoryTree.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>

using namespace nim;

namespace {

double millisecondsFor(const std::function<void()> &work, int rounds)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        work();
    return double(timer.nsecsElapsed()) / 1e6 / rounds;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    ClipStore store{&TextBuffer::plainTextOf};
    store.open(dir.path());
    store.schema().PrepareSchema();
    {
        // A forest: every fourth category at the top, the others under an earlier one.
        Transaction transaction = store.transaction();
        QList<qint64> ids;
        for (int i = 0; i < 1000; ++i) {
            const qint64 parent = (i % 4 == 0 || ids.isEmpty()) ? 0 : ids.at((i * 7919) % ids.size());
            ids.append(store.categories().insertCategory(parent, QStringLiteral("Category %1").arg(i)));
        }
        transaction.commit();
    }
    FakeUserSettings userSettings;
    FakeSecretStore secrets;
    Settings settings(store, userSettings, secrets);
    settings.LoadSettings();
    QWidget window;
    CategoryTree tree(store, settings, &window);

    // No default category yet: the first build rebuilds from the rows (and saves the state).
    const double rebuild = millisecondsFor([&] { tree.BuildCategoryTree(); }, 1);
    const double save = millisecondsFor([&] { tree.SaveCategoryTree(); }, 20);
    const double restore = millisecondsFor([&] { tree.BuildCategoryTree(); }, 20);
    const double rebuildAgain = millisecondsFor(
        [&] {
            store.treeState().clear();
            tree.BuildCategoryTree();
        },
        20);
    std::printf("category_tree_rebuild_1k: %.2f ms\n", (rebuild + rebuildAgain) / 2);
    std::printf("category_tree_save_1k: %.2f ms\n", save);
    std::printf("category_tree_restore_1k: %.2f ms\n", restore);
    return tree.categoryIdsInTreeOrder().size() == 1002 ? 0 : 1;
}
