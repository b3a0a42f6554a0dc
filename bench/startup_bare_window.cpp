// The yardstick of the start-up benchmark: a bare Qt Widgets main window with a widget set like the
// console's (a menu bar, a 15 x 15 table, status panes with Chinese text, a tree in a dock), shown
// and left to the event loop. UI thread only.
#include <QApplication>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTreeWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("拼接控制"));
    for (const char* title : {"文件", "设置", "视图", "帮助"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(title));
        menu->addAction(QStringLiteral("打开"));
        menu->addAction(QStringLiteral("关闭"));
    }

    auto* table = new QTableWidget(15, 15);
    for (int row = 0; row < 15; ++row) {
        for (int col = 0; col < 15; ++col)
            table->setItem(row, col, new QTableWidgetItem(QStringLiteral("HDMI1")));
    }
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    window.setCentralWidget(table);

    auto* tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    auto* root = new QTreeWidgetItem(tree, {QStringLiteral("信号源")});
    for (const char* name : {"VIDEO1", "VGA1", "DVI1", "HDMI1", "HDMI2", "YPBPR1", "DP1"})
        new QTreeWidgetItem(root, {QString::fromUtf8(name)});
    tree->expandAll();
    auto* dock = new QDockWidget(QStringLiteral("信号源"));
    dock->setWidget(tree);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);

    for (const char* text : {"拼接单元：1-1", "当前信号源：HDMI1", "通讯状态：关闭", "2027-01-04 12:00:00"})
        window.statusBar()->addPermanentWidget(new QLabel(QString::fromUtf8(text)));

    window.resize(1024, 700);
    window.show();
    return app.exec();
}
