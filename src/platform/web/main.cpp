// tavorix-mapa PAGE TITLE ADDRESS: shows a local map page in a window, with the address under it.

#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWidget>

// Opens one window with a web view, a read-only line for the address and two buttons, and runs
// until that window is closed. The page's path is required: without it the program ends with code
// 2 before making a window. A missing title or address is left empty, as QStringList::value()
// gives an empty string past the end. QApplication comes before any widget, and its arguments()
// leaves out the options that Qt has taken for itself.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2)
        return 2;

    QWidget window;
    window.setObjectName("VisorMapa");
    window.setWindowTitle(arguments.value(2));
    window.setMinimumSize(695, 603);
    window.setWindowFlag(Qt::WindowMinimizeButtonHint, false);

    auto* view = new QWebEngineView;
    view->setObjectName("Mapa");
    // A page from this machine may fetch the map service's scripts and tiles.
    view->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    auto* address = new QLineEdit(arguments.value(3));
    address->setObjectName("Direccion");
    address->setReadOnly(true);
    auto* reload = new QPushButton("Mostrar  Mapa");
    reload->setObjectName("MostrarMapa");
    auto* close = new QPushButton("Salir");
    close->setObjectName("Salir");

    auto* row = new QHBoxLayout;
    row->addWidget(address, 1);
    row->addWidget(reload);
    row->addWidget(close);
    // The layout hands the view, the line and the buttons to the window, which deletes them.
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(view, 1);
    layout->addLayout(row);

    const QUrl page = QUrl::fromLocalFile(arguments.at(1));
    // The URL is captured by copy, and the button loads this first page again even when the view
    // has moved on to another.
    QObject::connect(reload, &QPushButton::clicked, view, [view, page] { view->load(page); });
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);
    view->load(page);
    window.show();
    close->setFocus();
    return application.exec();
}
