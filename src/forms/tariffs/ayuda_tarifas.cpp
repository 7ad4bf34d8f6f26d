/*
 * Shows the description of one tariff, stored as RTF in help_tar, and edits it when the request
 * asks for that. The constructor loads the row into fila_, or appends a new one in edit mode, and
 * reads its notes into the text box. From then on changes can live in two places, the row and the
 * QTextDocument: cambiada() looks at both, and grabar() copies the text into the row before
 * writing. aceptar(), cancelar() and puedeCerrar() settle those changes by saving or reverting,
 * and a save that fails keeps the form open.
 */
#include "forms/tariffs/ayuda_tarifas.h"

#include "clases/controles/botones.h"
#include "clases/controles/visible.h"
#include "platform/wordproc/rtf_texto.h"
#include "prgs/database/actualizar.h"
#include "prgs/database/tablas/tarifas.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

namespace tavorix {

AyudaTarifas::AyudaTarifas(Contexto& app, const pantallas::PeticionDescripcion& peticion)
    : Formulario(app), peticion_(peticion), fila_(app.db, help_tar)
{
    setObjectName("ayuda_tarifas");
    setAyuda("Descripción de Tarifas");
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // A request without a college uses the one in the settings.
    const int colegio = peticion_.colegio.value_or(app.ajustes._ncolegio);
    fila_.load(where(help_tar.tipo, peticion_.tipo)
                   .also(help_tar.version, peticion_.version.trimmed())
                   .also(help_tar.colegio, colegio)
                   .also(help_tar.tarifa, peticion_.tarifa));
    // When reading, a missing description gives a notice and the form closes as it opens, but the
    // constructor still runs to its end with fila_ empty. When editing, the new row receives the
    // same four key values as the search above, the version trimmed alike, so that the next search
    // finds it.
    if (fila_.isEmpty()) {
        if (!peticion_.editar) {
            app.dialogos.aviso("No hay descripción para la tarifa seleccionada " + peticion_.tarifa);
            cerrarAlAbrir();
        } else {
            Record& nueva = fila_.append();
            nueva.set(help_tar.tipo, peticion_.tipo);
            nueva.set(help_tar.version, peticion_.version.trimmed());
            nueva.set(help_tar.colegio, colegio);
            nueva.set(help_tar.tarifa, peticion_.tarifa);
            nueva.set(help_tar.descripc, peticion_.descripcion);
        }
    }
    setWindowTitle("Descripción de la Tarifa: " + fila_[help_tar.tarifa].trimmed() + " [" +
                   fila_[help_tar.descripc].trimmed() + "]");

    texto_ = new QTextEdit;
    texto_->setObjectName("Texto");
    wordproc::leerRtf(fila_[help_tar.notas].toUtf8(), *texto_->document());
    // Loading the text counts as a modification; clearing the mark here leaves cambiada() to
    // report what the user does.
    texto_->document()->setModified(false);
    // Opened only to be read, the description is shown in a disabled box.
    texto_->setReadOnly(!peticion_.editar);
    texto_->setEnabled(peticion_.editar);

    auto* barra = new QHBoxLayout;
    auto* fuente = new QFontComboBox;
    fuente->setObjectName("Fuente");
    fuente->setToolTip("Fuente");
    auto* tamano = new QComboBox;
    tamano->setObjectName("Tamano");
    // The sizes offered are those of the letter chosen.
    const auto tamanos = [tamano](const QFont& letra) {
        // The size in use is read before clear() empties the list and is chosen again if the new
        // letter has it: 12 stays 12. This box is not editable, so a size that is not listed
        // leaves the first one selected. Only the user's own choice raises activated, so refilling
        // the list does not alter the size of the text.
        const QString antes = tamano->currentText();
        QList<int> puntos = QFontDatabase::pointSizes(letra.family());
        if (puntos.isEmpty())
            puntos = QFontDatabase::standardSizes();
        tamano->clear();
        for (const int p : puntos)
            tamano->addItem(QString::number(p));
        tamano->setCurrentText(antes.isEmpty() ? QString::number(letra.pointSize()) : antes);
    };
    // The lists start on the text's own letter, before they are connected, so that nothing is changed.
    fuente->setCurrentFont(texto_->font());
    tamanos(texto_->font());
    tamano->setCurrentText(QString::number(texto_->font().pointSize()));
    connect(fuente, &QFontComboBox::currentFontChanged, this, [this, tamanos](const QFont& elegida) {
        tamanos(elegida);
        // The format carries the family alone, and merging it leaves size, weight and colour as
        // they were. It applies to the selection and to what is typed next; the other format
        // buttons work in the same way.
        QTextCharFormat formato;
        formato.setFontFamilies({elegida.family()});
        texto_->mergeCurrentCharFormat(formato);
    });
    connect(tamano, &QComboBox::activated, this, [this, tamano] {
        QTextCharFormat formato;
        formato.setFontPointSize(tamano->currentText().toDouble());
        texto_->mergeCurrentCharFormat(formato);
    });
    // Bold, italics and underline show their letters in their own style, as word processors do; the
    // others show their picture where the theme has one.
    const auto conmutador = [&](const QString& texto, const QString& consejo, auto aplicar,
                                const QString& icono = {}) {
        // Each button joins the bar as it is made, so the order of these calls is the order on
        // screen. Its object name is the tip until portapapeles() gives it another.
        auto* boton = new QToolButton;
        boton->setText(texto);
        if (!icono.isEmpty() && QIcon::hasThemeIcon(icono))
            boton->setIcon(QIcon::fromTheme(icono));
        boton->setToolTip(consejo);
        boton->setStatusTip(consejo);
        boton->setObjectName(consejo);
        connect(boton, &QToolButton::clicked, this, aplicar);
        barra->addWidget(boton);
        return boton;
    };
    const auto estilo = [](QToolButton* boton, auto cambiar) {
        QFont letra = boton->font();
        cambiar(letra);
        boton->setFont(letra);
    };
    barra->addWidget(fuente);
    barra->addWidget(tamano);
    estilo(conmutador("N", "Negrita",
                      [this] {
                          QTextCharFormat formato;
                          // The weight at the caret decides for the whole selection: Bold or
                          // heavier goes to Normal, anything lighter, such as DemiBold, to Bold.
                          formato.setFontWeight(texto_->fontWeight() >= QFont::Bold ? QFont::Normal
                                                                                    : QFont::Bold);
                          texto_->mergeCurrentCharFormat(formato);
                      }),
           [](QFont& letra) { letra.setBold(true); });
    estilo(conmutador("K", "Cursiva",
                      [this] {
                          QTextCharFormat formato;
                          formato.setFontItalic(!texto_->fontItalic());
                          texto_->mergeCurrentCharFormat(formato);
                      }),
           [](QFont& letra) { letra.setItalic(true); });
    estilo(conmutador("S", "Subrayado",
                      [this] {
                          QTextCharFormat formato;
                          formato.setFontUnderline(!texto_->fontUnderline());
                          texto_->mergeCurrentCharFormat(formato);
                      }),
           [](QFont& letra) { letra.setUnderline(true); });
    conmutador(
        "Color", "Color",
        [this] {
            // The mask drops the alpha byte: opaque red, 0xFFFF0000, is passed as 0xFF0000.
            // fromRgb() ignores alpha, so the chosen colour comes back opaque. An empty answer
            // changes nothing. The member is written this->app because the bare name would be the
            // constructor's parameter, which the lambda does not capture.
            if (const auto elegido =
                    this->app.dialogos.elegirColor(static_cast<int>(texto_->textColor().rgb() & 0xFFFFFF))) {
                QTextCharFormat formato;
                formato.setForeground(QColor::fromRgb(static_cast<QRgb>(*elegido)));
                texto_->mergeCurrentCharFormat(formato);
            }
        },
        "format-text-color");
    // The clipboard's buttons are the ones every screen has: their names, status texts and hand pointer. Each
    // leaves the user typing in the text, wherever he was before.
    const auto portapapeles = [](QToolButton* boton, const QString& nombre, const QString& estado) {
        boton->setObjectName(nombre);
        boton->setStatusTip(estado);
        boton->setCursor(Qt::PointingHandCursor);
    };
    portapapeles(conmutador(
                     "Copiar", "Copiar al portapeles",
                     [this] {
                         // What was copied stays as it is, the caret just after it.
                         QTextCursor cursor = texto_->textCursor();
                         if (cursor.hasSelection()) {
                             texto_->copy();
                             // setPosition() also moves the anchor, which removes the selection;
                             // selectionEnd() is its right end whichever way it was dragged.
                             cursor.setPosition(cursor.selectionEnd());
                             texto_->setTextCursor(cursor);
                         }
                         texto_->setFocus();
                     },
                     "edit-copy"),
                 "cmdcopiar", "Copia el contenido de la selección al portapeles");
    portapapeles(conmutador(
                     "Cortar", "Cortar",
                     [this] {
                         texto_->cut();
                         texto_->setFocus();
                     },
                     "edit-cut"),
                 "cmdcortar", "Cortar");
    portapapeles(conmutador(
                     "Pegar", "Pegar",
                     [this] {
                         // Only the plain text is taken, and it adopts the format at the caret, so
                         // styles from other programs do not enter the description.
                         texto_->insertPlainText(QApplication::clipboard()->text());
                         texto_->setFocus();
                     },
                     "edit-paste"),
                 "cmdpegar", "Pegar del portapapeles");
    // Saves and leaves the form open. The result of grabar() is not needed here, unlike in
    // aceptar() and puedeCerrar().
    conmutador(
        "Guardar", "Guardar cambios", [this] { grabar(); }, "document-save");
    barra->addStretch();

    QPushButton* aceptar = botonAceptar();
    QPushButton* cancelar = botonCancelar();
    // Cancelar appears only in edit mode; a reader has nothing to undo.
    mostrarSi(cancelar, peticion_.editar);
    connect(aceptar, &QPushButton::clicked, this, &AyudaTarifas::aceptar);
    connect(cancelar, &QPushButton::clicked, this, &AyudaTarifas::cancelar);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);

    auto* todo = new QVBoxLayout(this);
    if (peticion_.editar) {
        todo->addLayout(barra);
    } else {
        // Only reading: the bar is never placed, so nothing else would free it or its buttons.
        while (QLayoutItem* item = barra->takeAt(0)) {
            // The widgets have no parent yet, as the bar was never installed in the form. The
            // stretch at the end has no widget, and deleting null does nothing.
            delete item->widget();
            delete item;
        }
        delete barra;
    }
    todo->addWidget(texto_);
    todo->addLayout(botones);
    resize(640, 400);
}

void AyudaTarifas::alMostrar()
{
    texto_->setFocus();
}

QPushButton* AyudaTarifas::boton(const QString& nombre) const
{
    // The search covers all the form's descendants and gives null when no push button has that
    // name; the bar's tool buttons are of another class and are not found.
    return findChild<QPushButton*>(nombre);
}

bool AyudaTarifas::cambiada() const
{
    return fila_.isModified() || texto_->document()->isModified();
}

bool AyudaTarifas::grabar()
{
    // Latin-1 turns each byte of the RTF into one character, so no byte is lost or joined with
    // another.
    const QString texto = QString::fromLatin1(wordproc::escribirRtf(*texto_->document()));
    fila_.set(help_tar.notas, texto);
    // The last save wins, without a question: the text as this screen holds it replaces what another
    // workstation stored meanwhile, also when nothing was typed here.
    const qint64 clave = fila_.isEmpty() ? 0 : fila_.current().key();
    const bool guardado = actualizar::sobrescribir(app, [&] {
        // A loaded row that still counts as unmodified after the set above has its notes updated
        // directly by its key, so the text on screen is stored in that case too. A key of 0 skips
        // this and leaves the work to write(), which runs either way.
        if (clave != 0 && !fila_.isModified())
            app.db.set(help_tar.notas, texto, Filter(QString(rowKey) + " = ?", {clave}));
        fila_.write();
    });
    // The document keeps its modified mark after a failed save, so closing the form still asks
    // about the typed text.
    if (!guardado)
        return false;
    texto_->document()->setModified(false);
    return true;
}

void AyudaTarifas::aceptar()
{
    // In edit mode Aceptar saves, as the save button does.
    if (peticion_.editar && !grabar())
        return;
    terminar();
}

void AyudaTarifas::cancelar()
{
    // Reverting drops what is pending in the row; what the save button has already written stays
    // stored.
    fila_.revert();
    terminar();
}

bool AyudaTarifas::puedeCerrar()
{
    // A form opened for reading, or one without changes, closes without a question.
    if (!peticion_.editar || !cambiada())
        return true;
    // Answering yes closes the form only if the save succeeds; answering no reverts the row and
    // lets it close.
    if (app.dialogos.preguntar("Se han realizado cambios\n¿Desea grabar los cambios realizados?",
                               "Registro en edición"))
        return grabar();
    fila_.revert();
    return true;
}

} // namespace tavorix
