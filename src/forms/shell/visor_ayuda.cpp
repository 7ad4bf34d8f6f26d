/*
 * Reads the HTML pages of the help folder once and shows them by contents, by topic or by words.
 * cargar() sorts paginas_ and then adds one list item per page in the same order, so a row number
 * serves for both; the search hides items instead of removing them to keep it so. The signals are
 * connected before the pages are loaded, and the constructor ends by showing the requested topic.
 * Every page the form itself chooses is opened through mostrarArchivo().
 */
#include "forms/shell/visor_ayuda.h"

#include "clases/ayuda.h"
#include "platform/values/text.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace tavorix {
namespace {

/// Lower case and without accents, so that "camion" finds "Camión".
QString plegar(const QString& texto)
{
    // Form D splits "ó" into "o" and a combining accent, which is then dropped; "ñ" becomes "n" in
    // the same way. The page texts and the words sought must both pass through here, or they would
    // not match.
    QString plegado;
    for (const QChar c : texto.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            plegado += c.toLower();
    return plegado;
}

} // namespace

VisorAyuda::VisorAyuda(Contexto& app, const pantallas::PeticionAyuda& peticion)
    : Formulario(app),
      carpeta_(app.carpetas.ruta("AYUDA")),
      busqueda_(new QLineEdit),
      contenido_(new QListWidget),
      pagina_(new QTextBrowser)
{
    setObjectName("FormAyuda");
    setWindowTitle("Ayuda de TAVORIX");
    setWindowIcon(QIcon::fromTheme("help-contents"));
    setModal(false);

    busqueda_->setObjectName("buscar");
    busqueda_->setPlaceholderText("Buscar palabras");
    busqueda_->setClearButtonEnabled(true);
    busqueda_->setToolTip("Muestra en el contenido sólo las páginas que tienen todas las palabras");
    contenido_->setObjectName("contenido");
    contenido_->setAccessibleName("Contenido");
    pagina_->setObjectName("pagina");
    pagina_->setOpenExternalLinks(true);
    pagina_->setSearchPaths({carpeta_});

    auto* buscar = new QLabel("&Buscar:");
    buscar->setBuddy(busqueda_);
    auto* izquierda = new QWidget;
    auto* lado = new QVBoxLayout(izquierda);
    lado->setContentsMargins(0, 0, 0, 0);
    lado->addWidget(buscar);
    lado->addWidget(busqueda_);
    lado->addWidget(new QLabel("Contenido:"));
    lado->addWidget(contenido_, 1);
    auto* partes = new QSplitter;
    partes->addWidget(izquierda);
    partes->addWidget(pagina_);
    partes->setStretchFactor(1, 1);
    partes->setSizes({320, 640});
    auto* marco = new QVBoxLayout(this);
    marco->addWidget(partes);

    connect(busqueda_, &QLineEdit::textChanged, this, &VisorAyuda::buscar);
    // Enter selects the first page still visible, and the change of row then shows it. With every
    // page hidden nothing happens.
    connect(busqueda_, &QLineEdit::returnPressed, this, [this] {
        for (int fila = 0; fila < contenido_->count(); ++fila)
            if (!contenido_->item(fila)->isHidden()) {
                contenido_->setCurrentRow(fila);
                return;
            }
    });
    // The row is -1 when the list has no current item, so it is tested before it is used as an
    // index.
    connect(contenido_, &QListWidget::currentRowChanged, this, [this](int fila) {
        if (fila >= 0)
            mostrarArchivo(paginas_[std::size_t(fila)].archivo);
    });

    cargar();
    mostrarTema(peticion.tema, peticion.buscar);
}

void VisorAyuda::cargar()
{
    // The lazy group stops at the first closing tag, and the dot also matches line breaks, so a
    // title may span several lines.
    static const QRegularExpression titulo("<title>(.*?)</title>",
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    for (const QFileInfo& archivo : QDir(carpeta_).entryInfoList({"*.html"}, QDir::Files)) {
        QFile leido(archivo.filePath());
        // A page that cannot be opened is left out of the contents without a message.
        if (!leido.open(QIODevice::ReadOnly))
            continue;
        const QString html = QString::fromUtf8(leido.readAll());
        const QRegularExpressionMatch visto = titulo.match(html);
        // The document turns the HTML into plain text, so a search does not match tag names. A
        // page without a title is listed by its file name: "precios.html" appears as "precios".
        QTextDocument documento;
        documento.setHtml(html);
        paginas_.push_back({archivo.fileName(),
                            visto.hasMatch() ? visto.captured(1).trimmed() : archivo.baseName(),
                            plegar(documento.toPlainText())});
    }
    // The first page opens the contents; the others follow by title.
    std::ranges::sort(paginas_, [](const Pagina& a, const Pagina& b) {
        // When just one of the two is index.html, that one goes first; in the other cases the
        // titles decide.
        if ((a.archivo == "index.html") != (b.archivo == "index.html"))
            return a.archivo == "index.html";
        return compareSpanish(a.titulo, b.titulo) < 0;
    });
    for (const Pagina& p : paginas_)
        contenido_->addItem(p.titulo);
    if (paginas_.empty())
        pagina_->setPlainText("No se encuentra la ayuda de la aplicación en " +
                              QDir::toNativeSeparators(carpeta_));
}

void VisorAyuda::mostrarTema(const QString& tema, bool buscar)
{
    const QString archivo = paginaDeAyuda(tema) + ".html";
    const auto pagina = std::ranges::find(paginas_, archivo, &Pagina::archivo);
    // A topic without a page falls back to row 0, which is index.html when the folder has it.
    const auto fila = pagina != paginas_.end() ? pagina - paginas_.begin() : 0;
    if (!paginas_.empty()) {
        // setCurrentRow() shows the page only if the row changes. The direct call covers a row
        // that was already current, as when a link inside the page had led the reader elsewhere.
        contenido_->setCurrentRow(int(fila));
        mostrarArchivo(paginas_[std::size_t(fila)].archivo);
    }
    // The choice is kept because this also runs in the constructor, before the form is visible;
    // alMostrar() applies it again. That is why foco_ is already set when the form is shown.
    foco_ = buscar ? static_cast<QWidget*>(busqueda_) : pagina_;
    foco_->setFocus();
    if (buscar)
        busqueda_->selectAll();
}

void VisorAyuda::alMostrar()
{
    foco_->setFocus();
}

void VisorAyuda::mostrarArchivo(const QString& archivo)
{
    const QUrl destino = QUrl::fromLocalFile(QDir(carpeta_).filePath(archivo));
    // Asking for the page already on view does not load it again, so the reader keeps his place.
    if (pagina_->source() != destino)
        pagina_->setSource(destino);
}

void VisorAyuda::buscar(const QString& palabras)
{
    // A page stays visible if it contains each word as part of its text, so "tari" finds
    // "tarifas". With an empty box there are no words, all_of() is true and every page returns.
    const QStringList buscadas = plegar(palabras).split(' ', Qt::SkipEmptyParts);
    for (std::size_t fila = 0; fila < paginas_.size(); ++fila) {
        const QString& texto = paginas_[fila].texto;
        const bool tiene = std::ranges::all_of(buscadas, [&](const QString& p) { return texto.contains(p); });
        contenido_->item(int(fila))->setHidden(!tiene);
    }
    if (!buscadas.isEmpty())
        pagina_->find(buscadas.front());
}

QStringList VisorAyuda::titulos() const
{
    QStringList vistos;
    for (int fila = 0; fila < contenido_->count(); ++fila)
        if (!contenido_->item(fila)->isHidden())
            vistos << contenido_->item(fila)->text();
    return vistos;
}

QString VisorAyuda::tituloMostrado() const
{
    // The title comes from the browser and not from the list, so it is right after a link has been
    // followed too.
    return pagina_->documentTitle();
}

} // namespace tavorix
