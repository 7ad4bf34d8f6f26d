/*
 * Lets the user choose the font, alignment, page number position, logo, file type and destination
 * of a document before it is produced. The constructor works out a proposal, fills the controls
 * with it and at once sets what they show as the form's result. From then on the controls hold the
 * state, and personalizacion() collects it into one value. Aceptar replaces the result with the
 * current choices, while Cancelar just closes and so leaves the opening proposal as the answer.
 * Because the handlers also set controls, the order of calls and the blocking of signals matter
 * throughout.
 */
#include "forms/output/config_word.h"

#include "clases/controles/botones.h"
#include "clases/dialogos_pequenos.h"
#include "clases/diseno.h"
#include "prgs/output/configuracion_word.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavorix {

namespace {

// Makes a button that stays pressed. It knows nothing of its neighbours: that only one is pressed
// at a time comes from the QButtonGroup it is added to.
QToolButton* conmutador(const QString& nombre, const QString& texto, const QString& ayuda)
{
    auto* b = new QToolButton;
    b->setObjectName(nombre);
    b->setText(texto);
    b->setToolTip(ayuda);
    b->setAccessibleName(ayuda);
    b->setCheckable(true);
    return b;
}

} // namespace

ConfigWord::ConfigWord(Contexto& app, const PeticionDocumento& peticion) : Formulario(app)
{
    setObjectName("configword");
    setWindowTitle("Personalización de Documento");
    setAyuda("Personalización de Documento");
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    // A failure here is only announced; the form still opens with the proposal worked out below.
    if (peticion.documento)
        if (auto configuracion = wordCfg(app, *peticion.documento); !configuracion)
            app.dialogos.aviso(configuracion.error().message, "Personalización de Documento");

    const PersonalizacionDocumento inicial = personalizacionInicial(peticion, app.carpetas.ruta("DOCS"));
    nombre_ = inicial.nombre;

    fuente_ = new QFontComboBox;
    fuente_->setObjectName("fuente");
    tamano_ = new QComboBox;
    tamano_->setObjectName("tamano");
    muestra_ = new QLineEdit("Este es un ejemplo de apariencia con la fuente seleccionada");
    muestra_->setObjectName("muestra");
    muestra_->setReadOnly(true);
    muestra_->setCursorPosition(0);

    alineacion_ = new QButtonGroup(this);
    auto* alineaciones = new QHBoxLayout;
    const std::pair<const char*, const char*> botones[] = {{"format-justify-left", "Alinear a la izquierda"},
                                                           {"format-justify-center", "Centrar"},
                                                           {"format-justify-right", "Alinear a la derecha"},
                                                           {"format-justify-fill", "Justificar ambos lados"}};
    for (int i = 0; i < 4; ++i) {
        QToolButton* b = conmutador(QString("alinear%1").arg(i + 1), {}, botones[i].second);
        b->setIcon(QIcon::fromTheme(botones[i].first));
        // The group's id, 0 to 3, is the alignment value itself, read back by personalizacion();
        // only the object names count from 1.
        alineacion_->addButton(b, i);
        alineaciones->addWidget(b);
    }
    alineaciones->addStretch();
    auto* cajaAlineacion = new QWidget;
    cajaAlineacion->setLayout(alineaciones);
    alineaciones->setContentsMargins(0, 0, 0, 0);

    // The six positions over an outline of the page: the header's three above, the footer's below.
    numeroPagina_ = new QCheckBox("Nº de Página");
    numeroPagina_->setObjectName("numeropagina");
    posiciones_ = new QGroupBox(" Posición del Nº de Página");
    posicion_ = new QButtonGroup(this);
    auto* hoja = new QFrame;
    hoja->setObjectName("hoja");
    hoja->setFrameShape(QFrame::Box);
    auto* rejilla = new QGridLayout(hoja);
    const char* ayudas[] = {"Alinear a la Izquierda", "Centrar", "Alinear a la derecha",
                            "Alinear a la izquierda", "Centrar", "Alinear a la derecha"};
    for (int i = 0; i < 6; ++i) {
        QToolButton* b = conmutador(QString("posicion%1").arg(i + 1), QString::number(i + 1), ayudas[i]);
        // The id is the stored position value from valoresPosicion, not the index, so the checked
        // id can go straight into the result. The first three buttons fill row 0 and the others
        // row 2: i = 4 lands in row 2, column 1, centred.
        posicion_->addButton(b, valoresPosicion[i]);
        rejilla->addWidget(b, i < 3 ? 0 : 2, i % 3,
                           i % 3 == 0   ? Qt::AlignLeft
                           : i % 3 == 1 ? Qt::AlignHCenter
                                        : Qt::AlignRight);
    }
    // Row 1 holds no button; its height stands for the body of the page between header and footer.
    rejilla->setRowMinimumHeight(1, 60);
    (new QVBoxLayout(posiciones_))->addWidget(hoja);

    logo_ = new QCheckBox("Incluir Logotipo");
    logo_->setObjectName("logo");
    abrir_ = new QCheckBox("Abrir Word para editar el Documento");
    abrir_->setObjectName("abrirword");
    tipo_ = new QComboBox;
    tipo_->setObjectName("tipoarchivo");
    // The code travels as the item's data, so findData and currentData work with codes whatever
    // the order or wording of the list.
    for (const TipoArchivo& tipo : tiposArchivo)
        tipo_->addItem(tipo.mostrado, tipo.codigo);
    destino_ = new QLineEdit;
    destino_->setObjectName("destino");
    destino_->setMinimumWidth(360);
    QToolButton* archivo = botonSeleccionar();

    auto* formato = new QGroupBox(" Opciones de formato ");
    auto* dentro = new QVBoxLayout(formato);
    dentro->addWidget(Form{Row{{"Fuente", fuente_}, {"Tamaño", tamano_}}, Row{{"", muestra_}},
                           Row{{"Alineación del texto", cajaAlineacion}}}
                          .construir());
    dentro->addWidget(numeroPagina_);
    dentro->addWidget(posiciones_);
    dentro->addWidget(logo_);
    dentro->addWidget(abrir_);

    auto* destino = new QHBoxLayout;
    destino->addWidget(destino_, 1);
    destino->addWidget(archivo);
    auto* cajaDestino = new QWidget;
    cajaDestino->setLayout(destino);
    destino->setContentsMargins(0, 0, 0, 0);

    QPushButton* aceptar = botonAceptar("cmdaceptar");
    QPushButton* cancelar = botonCancelar("cmdcancelar");
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(aceptar);
    pie->addWidget(cancelar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(formato);
    QWidget* abajo = Form{Row{{"Tipo de archivo", tipo_}}, Row{{"Destino", cajaDestino}}}.construir();
    // "Destino" names the box the path is typed in, not the row that holds its button as well.
    for (QLabel* rotulo : abajo->findChildren<QLabel*>())
        if (rotulo->buddy() == cajaDestino)
            rotulo->setBuddy(destino_);
    layout->addWidget(abajo);
    layout->addLayout(pie);

    connect(fuente_, &QFontComboBox::currentFontChanged, this,
            [this](const QFont& f) { elegirFuente(f.family()); });
    connect(tamano_, &QComboBox::currentTextChanged, this, [this](const QString& texto) {
        QFont f = muestra_->font();
        // An empty or unreadable size converts to 0, which Qt does not accept as a point size, so
        // the sample keeps the size it had.
        if (const double puntos = texto.toDouble(); puntos > 0)
            f.setPointSizeF(puntos);
        muestra_->setFont(f);
    });
    // A font or a size the user picks is tried out at once on the sample line.
    for (QComboBox* lista : {static_cast<QComboBox*>(fuente_), tamano_})
        connect(lista, &QComboBox::activated, muestra_, [this] { muestra_->setFocus(); });
    // clicked is not emitted by setChecked, so the constructor has to call numerarPaginas itself
    // after setting the box.
    connect(numeroPagina_, &QCheckBox::clicked, this, &ConfigWord::numerarPaginas);
    // activated answers only to the user's choice; selecting the type in the constructor therefore
    // leaves the proposed destination as it came.
    connect(tipo_, &QComboBox::activated, this, &ConfigWord::cambiarTipo);
    connect(archivo, &QToolButton::clicked, this, &ConfigWord::elegirDestino);
    connect(aceptar, &QPushButton::clicked, this, &ConfigWord::aceptar);
    connect(cancelar, &QPushButton::clicked, this, &Formulario::terminar);

    // The boxes take the proposal, and the proposal as they show it is the answer until Aceptar.
    elegirFuente(inicial.fuente);
    // elegirFuente has just refilled the sizes, so a proposed size the font does not list must be
    // added after it. The box is not editable, and setCurrentText would otherwise ignore a text
    // missing from its list.
    if (tamano_->findText(inicial.tamano) < 0)
        tamano_->addItem(inicial.tamano);
    tamano_->setCurrentText(inicial.tamano);
    // The sample line is read whole in the letter the document starts with.
    muestra_->setMinimumWidth(muestra_->fontMetrics().horizontalAdvance(muestra_->text()) + 16);
    muestra_->setCursorPosition(0);
    // The proposed alignment must be 0 to 3: button() returns null for an id outside the group.
    alineacion_->button(inicial.alineacion)->setChecked(true);
    numeroPagina_->setChecked(inicial.posicionPagina > 0);
    numerarPaginas(numeroPagina_->isChecked());
    // This must follow numerarPaginas, which always presses position 4 and would undo the proposed
    // one. A value without a button, as when pages are not numbered, leaves that default pressed.
    if (QAbstractButton* b = posicion_->button(inicial.posicionPagina))
        b->setChecked(true);
    logo_->setChecked(inicial.logo);
    logo_->setEnabled(peticion.incluirlogo != "D");
    abrir_->setChecked(inicial.abrirWord);
    tipo_->setCurrentIndex(tipo_->findData(inicial.formato));
    destino_->setText(inicial.destino);
    // This has to stay last, since personalizacion() reads the controls and each of them must
    // already show the proposal.
    setResultado(std::optional<PersonalizacionDocumento>(personalizacion()));
}

void ConfigWord::alMostrar()
{
    destino_->setFocus();
}

PersonalizacionDocumento ConfigWord::personalizacion() const
{
    PersonalizacionDocumento p;
    p.fuente = fuente_->currentFont().family();
    p.tamano = tamano_->currentText().trimmed();
    // checkedId() is -1 when no button is pressed, and is raised to 0. The position is also 0
    // whenever numbering is off, even though a button in the hidden group stays pressed.
    p.alineacion = std::max(alineacion_->checkedId(), 0);
    p.posicionPagina = numeroPagina_->isChecked() ? std::max(posicion_->checkedId(), 0) : 0;
    p.logo = logo_->isChecked();
    p.abrirWord = abrir_->isChecked();
    p.formato = tipo_->currentData().toInt();
    p.nombre = nombre_;
    p.destino = destino_->text().trimmed();
    return p;
}

void ConfigWord::elegirFuente(const QString& nombre)
{
    // A font that is not installed gives way to its metric twin, or else to the first one there is.
    QString familia = wordproc::availableFont(nombre);
    const QStringList instaladas = QFontDatabase::families();
    if (!instaladas.contains(familia, Qt::CaseInsensitive) && !instaladas.isEmpty())
        familia = instaladas.front();
    // Setting the font would emit currentFontChanged and call this method again. Both blockers
    // last until the method ends, so the size handler stays silent too and the sample line has to
    // be updated by hand below.
    const QSignalBlocker quieto(fuente_);
    fuente_->setCurrentFont(QFont(familia));

    const QString tamano = tamano_->currentText();
    QList<int> tamanos = QFontDatabase::pointSizes(familia);
    if (tamanos.isEmpty())
        tamanos = QFontDatabase::standardSizes();
    const QSignalBlocker quietoTamano(tamano_);
    tamano_->clear();
    for (const int puntos : tamanos)
        tamano_->addItem(QString::number(puntos));
    // The size in use survives the change of font if the new list has it. With 11 selected and a
    // font offering only 10 and 12, the box stays on 10, the first one added.
    if (!tamano.isEmpty())
        tamano_->setCurrentText(tamano);
    QFont muestra(familia);
    if (const double puntos = tamano_->currentText().toDouble(); puntos > 0)
        muestra.setPointSizeF(puntos);
    muestra_->setFont(muestra);
}

void ConfigWord::numerarPaginas(bool numerar)
{
    posiciones_->setVisible(numerar);
    // Position 4 is pressed afresh each time numbering is switched on or off, so an earlier choice
    // is not kept. One of the valoresPosicion must remain 4, or button(4) would be null.
    posicion_->button(4)->setChecked(true);
}

void ConfigWord::cambiarTipo()
{
    destino_->setText(destinoConTipo(destino_->text(), nombre_, tipo_->currentData().toInt()));
}

void ConfigWord::elegirDestino()
{
    // Without a destination the dialog starts at the root folder.
    const QFileInfo destino(app.carpetas.escrita(destino_->text().trimmed()));
    // With an empty box the path and name derived above are not used: the dialog gets the root
    // folder and no file name.
    const bool vacio = destino_->text().trimmed().isEmpty();
    elegirArchivoPara(*destino_, app.dialogos,
                      {.titulo = "Guardar archivo",
                       .carpeta = vacio ? QDir::rootPath() : destino.path(),
                       .extensiones = "*.DOC;*.rtf;*.txt;*.htm",
                       .guardar = true,
                       .nombre = vacio ? QString() : destino.fileName(),
                       .extension = "DOC"});
    // Back from the file dialog, as whenever the dialog comes to the front, the user is in the destination.
    destino_->setFocus();
}

void ConfigWord::aceptar()
{
    // Only an empty destination is refused here. The form stays open with the focus on the box,
    // and the result set earlier is not touched.
    if (destino_->text().trimmed().isEmpty()) {
        app.dialogos.aviso("Carpeta o nombre de archivo desconocido", "Directorio");
        destino_->setFocus();
        return;
    }
    setResultado(std::optional<PersonalizacionDocumento>(personalizacion()));
    terminar();
}

} // namespace tavorix
