/*
 * Implements the preview window: a toolbar above a scrolled row of page images. Navigation, zoom
 * and the number of pages shown each clamp their value, store it and call refresh, which draws the
 * visible pages again and updates the position text and buttons. Printing and exporting work from
 * the stored document, not from the images, and report failures through a replaceable callback.
 */
#include "platform/report/previewer.h"

#include "platform/report/exports.h"
#include "platform/report/painter.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

namespace tavorix::report {
namespace {

QToolButton* button(QToolBar* bar, const QString& name, const QString& icon, const QString& tip)
{
    auto* b = new QToolButton(bar);
    b->setObjectName(name);
    b->setIcon(QIcon::fromTheme(icon));
    b->setToolTip(tip);
    // The text stands in when the icon theme has no such icon.
    b->setText(tip);
    b->setAutoRaise(true);
    bar->addWidget(b);
    return b;
}

} // namespace

Previewer::Previewer(Document document, QWidget* parent) : QWidget(parent), document_(std::move(document))
{
    // Read from the member, since the parameter has already been moved from.
    setWindowTitle(document_.title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = bar_ = new QToolBar(this);
    layout->addWidget(bar);

    auto* printButton = button(bar, "imprimir", "document-print", "Imprimir");
    auto* exportButton = button(bar, "exportar", "document-save-as", "Exportar");
    bar->addSeparator();
    first_ = button(bar, "primera", "go-first", "Primera página");
    previous_ = button(bar, "anterior", "go-previous", "Página anterior");
    position_ = new QLabel(bar);
    position_->setObjectName("posicion");
    position_->setContentsMargins(6, 0, 6, 0);
    bar->addWidget(position_);
    next_ = button(bar, "siguiente", "go-next", "Página siguiente");
    last_ = button(bar, "ultima", "go-last", "Última página");
    bar->addSeparator();
    zoomBox_ = new QComboBox(bar);
    zoomBox_->setObjectName("zoom");
    zoomBox_->setToolTip("Zoom");
    for (int percent : {50, 75, 100, 125, 150, 200, 300})
        zoomBox_->addItem(QString("%1 %").arg(percent), percent / 100.0);
    // Index 2 is 100 %, matching the initial zoom. It is chosen before the signal is connected,
    // because setZoom would refresh while the sheet and its layout do not exist yet.
    zoomBox_->setCurrentIndex(2);
    bar->addWidget(zoomBox_);

    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    sheet_ = new QWidget;
    pages_ = new QHBoxLayout(sheet_);
    pages_->setSpacing(12);
    scroll_->setWidget(sheet_);
    // The sheet keeps its own size instead of being stretched to the view, which is why refresh
    // has to adjust it.
    scroll_->setWidgetResizable(false);
    layout->addWidget(scroll_, 1);

    connect(printButton, &QToolButton::clicked, this, &Previewer::print);
    connect(exportButton, &QToolButton::clicked, this, &Previewer::exportFile);
    connect(first_, &QToolButton::clicked, this, [this] { showPage(0); });
    // Steps past either end are left to showPage: from page index 1 with four at once, going back
    // asks for -3 and gets 0.
    connect(previous_, &QToolButton::clicked, this, [this] { showPage(page_ - pagesAtOnce_); });
    connect(next_, &QToolButton::clicked, this, [this] { showPage(page_ + pagesAtOnce_); });
    connect(last_, &QToolButton::clicked, this, [this] { showPage(int(document_.pages.size()) - 1); });
    connect(zoomBox_, &QComboBox::currentIndexChanged, this,
            [this] { setZoom(zoomBox_->currentData().toDouble()); });

    // The keyboard turns the pages too.
    const std::pair<QKeySequence, QToolButton*> keys[] = {{Qt::Key_PageUp, previous_},
                                                          {Qt::Key_PageDown, next_},
                                                          {Qt::CTRL | Qt::Key_Home, first_},
                                                          {Qt::CTRL | Qt::Key_End, last_},
                                                          {QKeySequence::Print, printButton}};
    // The keys click the buttons rather than call the methods, and a disabled button ignores a
    // click, so they obey the limits set in refresh.
    for (const auto& [key, target] : keys)
        connect(new QShortcut(key, this), &QShortcut::activated, target, &QToolButton::click);

    // Both callbacks are called without a check, so whatever replaces them must be callable.
    askExportFile = [this] {
        return QFileDialog::getSaveFileName(this, "Exportar", document_.title,
                                            "PDF (*.pdf);;HTML (*.htm);;DOC (*.doc);;RTF (*.rtf);;TXT (*.txt);;"
                                            "XLS (*.xls);;JPG (*.jpg);;TIFF (*.tif);;PNG (*.png)");
    };
    reportFailure = [this](const QString& message) { QMessageBox::critical(this, "Error", message); };
    // Last, because it uses the widgets created above.
    refresh();
}

void Previewer::showPage(int page)
{
    // For a document without pages the limit stays at 0, since clamp needs an upper bound no lower
    // than the lower one.
    const int last = std::max(0, int(document_.pages.size()) - 1);
    page_ = std::clamp(page, 0, last);
    refresh();
}

void Previewer::setZoom(double zoom)
{
    // The bounds keep the page images from shrinking to nothing or growing without limit.
    zoom_ = std::clamp(zoom, 0.1, 8.0);
    refresh();
}

void Previewer::setLargeButtons(bool large)
{
    if (large)
        bar_->setIconSize({32, 32});
    else
        bar_->setIconSize({}); // an invalid size gives the style's own back
}

void Previewer::setPagesAtOnce(int pages)
{
    pagesAtOnce_ = std::clamp(pages, 1, 4);
    refresh();
}

// Rebuilds the visible pages from scratch, so any change to the document position, zoom or page
// count must end here to be seen.
void Previewer::refresh()
{
    // Taking an item out of a layout deletes neither the item nor its widget, so both are deleted
    // here.
    while (QLayoutItem* item = pages_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const int count = int(document_.pages.size());
    // At zoom 1 a page has its paper size by the screen's logical resolution: 96 dpi at 150 %
    // draws at 144.
    const double dpi = logicalDpiX() * zoom_;
    for (int i = page_; i < std::min(count, page_ + pagesAtOnce_); ++i) {
        auto* label = new QLabel(sheet_);
        label->setObjectName(QString("pagina%1").arg(i + 1));
        label->setPixmap(QPixmap::fromImage(pageImage(document_, i, dpi)));
        pages_->addWidget(label);
    }
    sheet_->adjustSize();
    // One past the last page shown, which is also that page's number counted from 1. With 10
    // pages, index 8 and four at once it is 10: the text reads "9-10 / 10" and the forward buttons
    // go off.
    const int shownLast = std::min(count, page_ + pagesAtOnce_);
    position_->setText(count == 0              ? QString("0 / 0")
                       : shownLast - page_ > 1 ? QString("%1-%2 / %3").arg(page_ + 1).arg(shownLast).arg(count)
                                               : QString("%1 / %2").arg(page_ + 1).arg(count));
    first_->setEnabled(page_ > 0);
    previous_->setEnabled(page_ > 0);
    next_->setEnabled(shownLast < count);
    last_->setEnabled(shownLast < count);
}

void Previewer::print()
{
    QPrinter printer(QPrinter::HighResolution);
    if (pageLayout_)
        printer.setPageLayout(*pageLayout_);
    // Layout and copies are set before the dialog opens, so it starts from them and the user can
    // still change them.
    printer.setCopyCount(copies_);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The namespace is needed: inside the class the bare name finds this member, not the free
    // function.
    if (Status printed = report::print(document_, printer); !printed)
        reportFailure(printed.error().message);
}

void Previewer::exportFile()
{
    const QString path = askExportFile();
    if (path.isEmpty())
        return;
    if (Status saved = exportTo(document_, path); !saved)
        reportFailure(saved.error().message);
}

} // namespace tavorix::report
