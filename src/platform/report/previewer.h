#pragma once

#include "platform/report/document.h"

#include <QPageLayout>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QToolBar;
class QToolButton;

namespace tavorix::report {

/// Shows a laid-out report page by page, with zoom, and prints or exports it.
class Previewer : public QWidget {
    Q_OBJECT
public:
    explicit Previewer(Document document, QWidget* parent = nullptr);

    const Document& document() const { return document_; }
    int page() const { return page_; } ///< the first page shown, from 0
    void showPage(int page);
    double zoom() const { return zoom_; } ///< 1 is the paper's own size
    void setZoom(double zoom);
    void setPagesAtOnce(int pages);
    void setCopies(int copies) { copies_ = std::max(1, copies); }
    int copies() const { return copies_; }
    /// Large toolbar buttons, as a program whose own toolbar has them; by default the style's size.
    void setLargeButtons(bool large);
    /// The page settings a print from the preview starts with; by default the printer's own.
    void setPageLayout(const QPageLayout& layout) { pageLayout_ = layout; }

    /// Asks where to export; an empty answer exports nothing. By default a file dialog.
    std::function<QString()> askExportFile;
    /// Tells the user that an output failed. By default a message box.
    std::function<void(const QString&)> reportFailure;

public slots:
    void print();
    void exportFile();

private:
    void refresh();

    Document document_;
    int page_ = 0;
    double zoom_ = 1;
    int pagesAtOnce_ = 1;
    int copies_ = 1;
    std::optional<QPageLayout> pageLayout_;
    QToolBar* bar_;
    QScrollArea* scroll_;
    QWidget* sheet_;
    QHBoxLayout* pages_;
    QLabel* position_;
    QComboBox* zoomBox_;
    QToolButton *first_, *previous_, *next_, *last_;
};

} // namespace tavorix::report
