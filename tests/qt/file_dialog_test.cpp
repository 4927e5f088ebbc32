#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/common_dialog.h"
#include "qt/qt_convert.h"
#include "qt/qt_desktop.h"
#include "real_program.h"

namespace lumetra {
namespace {

// The project's dialog on the real desktop: it lists "*.lmt" files, starts with an
// empty name box and takes the name typed there as it stands.
class ProjectDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        dialog.Filter = "*.lmt";
        dialog.FileName = "*.lmt";
    }

    // Answers the dialog when it is up: in the test's folder, with this name typed.
    void type_when_shown(const QString& name)
    {
        QTimer::singleShot(0, [this, name] {
            QPointer<QWidget> modal = QApplication::activeModalWidget();
            // A failed step still closes the dialog, which would otherwise wait for the test's time-out.
            const auto close_unanswered = qScopeGuard([modal] {
                if (modal && modal->isVisible()) modal->close();
            });
            auto* shown = qobject_cast<QFileDialog*>(modal.data());
            ASSERT_NE(shown, nullptr);
            filters = shown->nameFilters();
            auto* name_box = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name_box, nullptr);
            name_at_start = name_box->text();
            shown->setDirectory(folder.path());
            name_box->setText(name);
            static_cast<QDialog*>(shown)->accept();  // as the dialog's own button does
        });
    }

    QTemporaryDir folder;
    QtDesktop desktop{options_in(folder.path())};
    CommonDialog dialog{desktop};
    QStringList filters;
    QString name_at_start = QStringLiteral("unset");
};

TEST_F(ProjectDialog, SaveTakesANameWithoutAnExtensionAsItStands)
{
    dialog.Flags = file_dialog_flags::overwrite_prompt | file_dialog_flags::path_must_exist | file_dialog_flags::hide_read_only;
    type_when_shown(QStringLiteral("plain"));
    EXPECT_EQ(dialog.show(DialogAction::save), 0);
    EXPECT_EQ(filters, QStringList{QStringLiteral("*.lmt")});
    EXPECT_EQ(name_at_start, QString());
    EXPECT_EQ(dialog.FileName, to_std(QDir(folder.path()).filePath(QStringLiteral("plain"))));
    EXPECT_EQ(dialog.FileTitle, "plain");
}

TEST_F(ProjectDialog, OpenListsProjectFilesAndTakesTheOneChosen)
{
    for (const char* name : {"a.lmt", "b.txt"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    dialog.Flags = file_dialog_flags::file_must_exist | file_dialog_flags::path_must_exist | file_dialog_flags::hide_read_only;
    type_when_shown(QStringLiteral("a.lmt"));
    EXPECT_EQ(dialog.show(DialogAction::open), 0);
    EXPECT_EQ(filters, QStringList{QStringLiteral("*.lmt")});
    EXPECT_EQ(dialog.FileName, to_std(QDir(folder.path()).filePath(QStringLiteral("a.lmt"))));
    EXPECT_EQ(dialog.FileTitle, "a.lmt");
}

TEST_F(ProjectDialog, ACancelRaisesTheCancelErrorOnlyWhileItIsOn)
{
    for (bool cancel_error : {false, true}) {
        dialog.CancelError = cancel_error;
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
            else ADD_FAILURE() << "no dialog is up";
        });
        EXPECT_EQ(dialog.show(DialogAction::open), cancel_error ? cancel_error_number : 0);
        EXPECT_EQ(dialog.FileName, "*.lmt");
    }
}

}  // namespace
}  // namespace lumetra
