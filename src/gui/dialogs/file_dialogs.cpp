#include "dialogs/file_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QTreeView>

#include "dialogs/dialog_kit.h"

namespace hibari {

namespace {

enum Column { Name = 0, Size = 1, Type = 2, Date = 3 };

// The dialog's file list as the game's language shows it.
class GameLanguageFiles : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || index.column() == Name)
      return QIdentityProxyModel::data(index, role);
    const QFileInfo info = files->fileInfo(mapToSource(index));
    const QLocale locale;  // the game's language
    switch (index.column()) {
      case Size:
        return info.isDir() ? QString() : locale.formattedDataSize(info.size());
      case Type:
        return typeOf(info);
      case Date:
        return locale.toString(info.lastModified(), QLocale::ShortFormat);
      default:
        return QIdentityProxyModel::data(index, role);
    }
  }

 private:
  // Qt's own words for the kinds, from its catalogue of the game's language
  // (its list asks a context that catalogue lacks, and shows them in English).
  static QString typeOf(const QFileInfo& info) {
    auto qt = [](const char* text) { return QCoreApplication::translate("QFileDialog", text); };
    if (info.isRoot()) return qt("Drive");
    if (info.isDir()) return qt("Folder");
    if (info.suffix().isEmpty()) return qt("File");
    return qt("%1 File").arg(info.suffix());
  }
};

}  // namespace

void prepareFileDialog(QFileDialog& dialog) {
  // Qt's own dialog, whose list can be shown through the model above.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setProxyModel(new GameLanguageFiles(&dialog));
  dialog.setViewMode(QFileDialog::Detail);
  if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    // Size, kind and date as wide as what they show; the names take the rest,
    // a long one cut short, so that every column stays in view.
    for (int column : {Size, Type, Date})
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(Name, QHeaderView::Stretch);
  }
  // The places beside the list show their names whole.
  if (auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar")))
    places->setMinimumWidth(places->sizeHintForColumn(0) + 2 * places->frameWidth() +
                            places->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  dlg::refuseMinimise(&dialog);
  // Room for the four columns, within the screen.
  QSize size = dialog.sizeHint().expandedTo(QSize(640, 400));
  const QWidget* over = dialog.parentWidget() ? dialog.parentWidget() : &dialog;
  if (const QScreen* screen = over->screen())
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  dialog.resize(size);
}

}  // namespace hibari
