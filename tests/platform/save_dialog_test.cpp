// The real save dialog: a name typed without an extension gets the chosen type's, and the dialog
// asks before that name replaces a file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/qt/dialogs.h"

namespace velkaro {
namespace {

// Runs `act` on the first modal window of type T, once it is open; whatever is still open after
// ten seconds is closed, so a dialog that never comes fails the test instead of hanging it. The
// watch ends with `owner`.
template <typename T>
void whenOpen(QObject& owner, std::function<void(T&)> act) {
  auto* poll = new QTimer(&owner);
  QElapsedTimer waited;
  waited.start();
  QObject::connect(poll, &QTimer::timeout, [poll, waited, act] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      poll->deleteLater();
      poll->stop();
      act(*dialog);
    } else if (waited.elapsed() > 10000) {
      poll->stop();
      poll->deleteLater();
      if (auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget())) open->reject();
    }
  });
  poll->start(10);
}

// Presses the dialog's Save button.
void pressSave(QFileDialog& dialog) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  for (QAbstractButton* button : buttons->buttons()) {
    if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) button->click();
  }
}

const QString kTypes = QStringLiteral("PDF 文書 (*.pdf);;PNG 画像 (*.png);;SVG 画像 (*.svg)");

class SaveDialogTest : public ::testing::Test {
 protected:
  SaveDialogTest() {
    QFile old(folder.filePath(QStringLiteral("sheet1.png")));
    EXPECT_TRUE(old.open(QIODevice::WriteOnly));
  }

  // Opens the dialog with PDF shown first, picks the type `typeRow` as a person does (the arrow
  // key on the type list), types "sheet1" and presses Save; answers a question with `replace`.
  QString typeSheet1(int typeRow, QMessageBox::StandardButton replace) {
    whenOpen<QFileDialog>(watches, [this, typeRow, replace](QFileDialog& dialog) {
      suffixes << dialog.defaultSuffix();
      auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      for (int k = 0; k < typeRow; ++k) QTest::keyClick(types, Qt::Key_Down);
      suffixes << dialog.defaultSuffix();
      dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText("sheet1");
      whenOpen<QMessageBox>(watches, [this, replace, &dialog](QMessageBox& question) {
        questions << question.text();
        question.button(replace)->click();
        if (replace == QMessageBox::No) dialog.reject();
      });
      pressSave(dialog);
    });
    QString type = QStringLiteral("PDF 文書 (*.pdf)");
    return QtDialogs().saveFileOfType(nullptr, QStringLiteral("保存"),
                                      folder.filePath(QStringLiteral("迷路.pdf")), kTypes, &type);
  }

  QTemporaryDir folder;
  QStringList suffixes;
  QStringList questions;
  QObject watches;  // ends the watches for dialogs before what they write to
};

TEST_F(SaveDialogTest, ANameWithoutItsExtensionGetsTheChosenTypesAndTheQuestionComes) {
  EXPECT_EQ(typeSheet1(1, QMessageBox::Yes), folder.filePath(QStringLiteral("sheet1.png")));
  EXPECT_EQ(suffixes, (QStringList{"pdf", "png"}));
  ASSERT_EQ(questions.size(), 1);
  EXPECT_TRUE(questions[0].contains(QStringLiteral("sheet1.png"))) << questions[0].toStdString();
}

TEST_F(SaveDialogTest, NotReplacingKeepsTheDialogFromChoosingTheFile) {
  EXPECT_EQ(typeSheet1(1, QMessageBox::No), QString());
  EXPECT_EQ(questions.size(), 1);
}

TEST_F(SaveDialogTest, ANameThatIsFreeUnderTheChosenTypeIsTakenWithoutAQuestion) {
  // sheet1.svg does not exist, although sheet1.png does.
  EXPECT_EQ(typeSheet1(2, QMessageBox::Yes), folder.filePath(QStringLiteral("sheet1.svg")));
  EXPECT_EQ(suffixes, (QStringList{"pdf", "svg"}));
  EXPECT_TRUE(questions.isEmpty());
}

TEST_F(SaveDialogTest, TheOneTypeDialogAddsItsExtensionToo) {
  QFile old(folder.filePath(QStringLiteral("sheet1.pdf")));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  whenOpen<QFileDialog>(watches, [this](QFileDialog& dialog) {
    suffixes << dialog.defaultSuffix();
    dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText("sheet1");
    whenOpen<QMessageBox>(watches, [this](QMessageBox& question) {
      questions << question.text();
      question.button(QMessageBox::Yes)->click();
    });
    pressSave(dialog);
  });
  EXPECT_EQ(QtDialogs().saveFileName(nullptr, QStringLiteral("保存"),
                                     folder.filePath(QStringLiteral("迷路.pdf")),
                                     QStringLiteral("PDF 文書 (*.pdf)")),
            folder.filePath(QStringLiteral("sheet1.pdf")));
  EXPECT_EQ(suffixes, QStringList{"pdf"});
  EXPECT_EQ(questions.size(), 1);
}

}  // namespace
}  // namespace velkaro
