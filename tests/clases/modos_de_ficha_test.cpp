// What every record card of the practice does by itself in the mode it is opened in, on every page: seen or to
// be deleted it takes no change, and new it starts in its code box.
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/encargos.h"
#include "clases/pantallas/facturas.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace tavorix::test {
namespace {

class ModosDeFicha : public ConPantallas {
protected:
    ModosDeFicha()
    {
        cargarReferencia(app);
        cargarDocumentos(app);
        app.db.execute("INSERT INTO otrossoc (codigo, nombre, apellido1, apellido2, dni_nif, titulacion) "
                       "VALUES ('00001', 'Elena', 'Marcos', 'Vidal', ' 78901234X', 'Ingeniera')");
        app.db.execute(
            "INSERT INTO col_prof (codigo, tipo, c_nombre) VALUES ('00001', 'IT', 'Colegio de Ingenieros')");
    }

    /// The buttons the card shows, wherever they stand on it, beside those of its page tabs and lists.
    static QStringList botonesMostrados(QWidget& ficha)
    {
        QStringList mostrados;
        for (QAbstractButton* boton : ficha.findChildren<QAbstractButton*>()) {
            if (qobject_cast<QCheckBox*>(boton) || qobject_cast<QRadioButton*>(boton))
                continue;
            bool interno = false;
            for (QWidget* padre = boton->parentWidget(); padre && padre != &ficha;
                 padre = padre->parentWidget())
                interno = interno || qobject_cast<QTabBar*>(padre) || qobject_cast<QComboBox*>(padre) ||
                          qobject_cast<QAbstractItemView*>(padre);
            if (!interno && boton->isVisibleTo(&ficha))
                mostrados << boton->objectName();
        }
        mostrados.sort();
        return mostrados;
    }

    /// The boxes of the card that would take what is typed or chosen in them.
    static QStringList cajasAbiertas(QWidget& ficha)
    {
        QStringList abiertas;
        const auto nombre = [](QWidget* w) {
            for (; w; w = w->parentWidget())
                if (!w->objectName().isEmpty())
                    return w->objectName();
            return QString("?");
        };
        for (QWidget* w : ficha.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&ficha) || !w->isEnabled())
                continue;
            bool abierta = false;
            if (auto* linea = qobject_cast<QLineEdit*>(w))
                abierta = !linea->isReadOnly() && !qobject_cast<QComboBox*>(linea->parentWidget()) &&
                          !qobject_cast<QAbstractSpinBox*>(linea->parentWidget());
            else if (auto* texto = qobject_cast<QPlainTextEdit*>(w))
                abierta = !texto->isReadOnly();
            else if (auto* rico = qobject_cast<QTextEdit*>(w))
                abierta = !rico->isReadOnly();
            else if (auto* numero = qobject_cast<QAbstractSpinBox*>(w))
                abierta = !numero->isReadOnly();
            else
                abierta = qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) ||
                          qobject_cast<QRadioButton*>(w);
            if (abierta)
                abiertas << nombre(w);
        }
        abiertas.sort();
        return abiertas;
    }
};

// The print button stays where a card prints what is shown, the Word button where it writes it, and the
// documents' search button while the commission holds another document to turn to.
TEST_F(ModosDeFicha, ACardSeenOrToBeDeletedOffersOnlySalirAndEliminarBesideItsOwnButtons)
{
    const struct {
        Ficha pantalla;
        QString codigo;
        QString encargo;
        const char* alVer;
        const char* alBorrar;
    } fichas[] = {
        {pantallas::fichaEncargo, "00001", {}, "Cmdsalir1", "Cmdeliminar1 Cmdsalir1"},
        {pantallas::fichaColegiado, {}, {}, "Cmdsalir1", "Cmdeliminar1 Cmdsalir1"},
        {pantallas::fichaSociedad, "00001", {}, "Cmdsalir1", "Cmdeliminar1 Cmdsalir1"},
        {pantallas::fichaSocio, "00001", {}, "Cmdsalir1", "Cmdeliminar1 Cmdsalir1"},
        {pantallas::fichaContrata, "00001", {}, "Cmdsalir1", "Cmdeliminar1 Cmdsalir1"},
        {pantallas::fichaTecnico, "00001", {}, "Cmdsalir1", "Cmdeliminar1 Cmdsalir1"},
        {pantallas::fichaColProfesional, "00001", {}, "Cmdsalir1", "Cmdeliminar1 Cmdsalir1"},
        {pantallas::fichaFactura, "2024/00001", "00001", "Cmdimprimir1 Cmdsalir1", "Cmdeliminar1 Cmdsalir1"},
        {pantallas::fichaDocumento, "00001", "00002", "Cmdimprimir1 Cmdsalir1 cmdBuscar",
         "Cmdeliminar1 Cmdsalir1 cmdBuscar"},
        {pantallas::fichaCertificado, "00001", "00002", "Cmdimprimir1 Cmdsalir1 Cmdword1",
         "Cmdeliminar1 Cmdsalir1"},
        {pantallas::fichaEstudio, {}, "00002", "Cmdimprimir1 Cmdsalir1 Cmdword1", "Cmdeliminar1 Cmdsalir1"},
        {pantallas::fichaFinalObra, {}, "00002", "Cmdimprimir1 Cmdsalir1", "Cmdeliminar1 Cmdsalir1"},
        {pantallas::fichaHojaPresentacion, "00001", "00002", "Cmdimprimir1 Cmdsalir1",
         "Cmdeliminar1 Cmdsalir1"},
    };
    for (const auto& caso : fichas) {
        for (const Accion accion : {Accion::Ver, Accion::Borrar}) {
            SCOPED_TRACE(std::string(caso.pantalla.nombre) + (accion == Accion::Ver ? " VER" : " BORRAR"));
            std::unique_ptr<Formulario> ficha =
                abrir(caso.pantalla, Apertura{accion, caso.codigo, caso.encargo});
            ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
            EXPECT_EQ(botonesMostrados(*ficha).join(' '), accion == Accion::Ver ? caso.alVer : caso.alBorrar);
            EXPECT_EQ(cajasAbiertas(*ficha).join(' '), "");
            ficha->close();
        }
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Under manual numbering every new card starts in its code box with the highest code of its list plus one,
// and a code that another row of the list holds, or a zero, is refused and the proposal put back.
TEST_F(ModosDeFicha, ANewCardNumberedByHandStartsInItsCodeAndRefusesACodeTaken)
{
    for (Contador& contador : app.ajustes._acontador)
        contador.automatico = false;
    const struct {
        Ficha pantalla;
        QString encargo;
        const char* caja;
        const char* propuesto;
    } fichas[] = {
        {pantallas::fichaEncargo, {}, "codigo", "00003"},
        {pantallas::fichaColegiado, {}, "codigo", "00003"},
        {pantallas::fichaSociedad, {}, "codigo", "00002"},
        {pantallas::fichaContrata, {}, "codigo", "00002"},
        {pantallas::fichaTecnico, {}, "codigo", "00002"},
        {pantallas::fichaCliente, {}, "codigo", "00004"},
        {pantallas::fichaDocumento, "00001", "cod_hoja", "00003"},
        {pantallas::fichaCertificado, "00001", "cod_certif", "00002"},
        {pantallas::fichaHojaPresentacion, "00001", "cod_hoja", "00002"},
    };
    for (const auto& caso : fichas) {
        SCOPED_TRACE(caso.pantalla.nombre);
        std::unique_ptr<Formulario> ficha = abrir(caso.pantalla, Apertura{Accion::Nuevo, {}, caso.encargo});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        ASSERT_EQ(enfocado(), caso.caja);
        auto* codigo = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(codigo);
        EXPECT_EQ(codigo->text(), caso.propuesto);
        EXPECT_FALSE(codigo->isReadOnly());
        const Mensaje rechazos[] = {
            {"El Código 00001 ya existe", "Código duplicado", Icono::Pregunta},
            {"El Código no puede ser nulo ni contener caracteres alfabéticos", "Código inválido", Icono::Stop},
        };
        for (const auto& [tecleado, rechazo] : {std::pair{"1", rechazos[0]}, std::pair{"0", rechazos[1]}}) {
            if (QApplication::focusWidget() != codigo)
                pulsar(Qt::Key_Backtab);
            ASSERT_EQ(QApplication::focusWidget(), codigo);
            pulsar(Qt::Key_A, Qt::ControlModifier);
            teclear(tecleado);
            guion.espera(rechazo.texto);
            pulsar(Qt::Key_Tab);
            ASSERT_TRUE(guion.cumplido());
            EXPECT_EQ(guion.mensajes.back().titulo, rechazo.titulo);
            EXPECT_EQ(guion.mensajes.back().icono, rechazo.icono);
            EXPECT_EQ(codigo->text(), caso.propuesto);
        }
        clic(ficha->findChild<QAbstractButton*>("Cmdcancelar1"));
    }
}

// A save refused for a box left empty sends the user back to that box, whichever box he stood in as he
// pressed Aceptar: a click on the button leaves the focus where it was.
TEST_F(ModosDeFicha, ASaveRefusedForAnEmptyBoxTakesTheUserToIt)
{
    const struct {
        Ficha pantalla;
        QString encargo;
        int pagina; ///< of the box he stands in, -1 for the one shown
        const char* desde;
        const char* mensaje;
        const char* caja;
    } fichas[] = {
        {pantallas::fichaEncargo, {}, 1, "E_domicilio", "Titulo del Encargo desconocido", "TituloEncargo"},
        {pantallas::fichaColegiado,
         {},
         -1,
         "dni_nif",
         "Nombre y/o apellidos de Colegiado incompleto",
         "nombre"},
        {pantallas::fichaSociedad,
         {},
         -1,
         "soc_cif",
         "El campo Nombre de la Sociedad no puede quedar vacio",
         "soc_nombre"},
        {pantallas::fichaSocio, {}, -1, "dni_nif", "Nombre y apellidos del Socio desconocido", "nombre"},
        {pantallas::fichaCertificado, "00001", -1, "localidad", "Asunto desconocido", "asunto"},
    };
    for (const auto& caso : fichas) {
        SCOPED_TRACE(caso.pantalla.nombre);
        std::unique_ptr<Formulario> ficha = abrir(caso.pantalla, Apertura{Accion::Nuevo, {}, caso.encargo});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        if (caso.pagina >= 0)
            clicPestana(*ficha, caso.pagina);
        auto* desde = ficha->findChild<QWidget*>(caso.desde);
        ASSERT_TRUE(desde);
        QTest::mouseClick(desde, Qt::LeftButton);
        ASSERT_EQ(enfocado(), caso.desde);
        guion.espera(caso.mensaje);
        clic(ficha->findChild<QAbstractButton*>("Cmdaceptar1"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_TRUE(ficha->isVisible());
        EXPECT_EQ(enfocado(), caso.caja);
        clic(ficha->findChild<QAbstractButton*>("Cmdcancelar1"));
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Eliminar asks before it deletes, an invoice in its own words; either answer closes the card, and only Yes
// takes the record away.
TEST_F(ModosDeFicha, EliminarAsksAndClosesTheCardEitherWay)
{
    const struct {
        Ficha pantalla;
        QString codigo;
        QString encargo;
        const FieldBase& clave;
        QString registro;
        QString pregunta = "¿Confirma la eliminación del registro activo";
    } fichas[] = {
        {pantallas::fichaColegiado, "00002", {}, personal.codigo, "00002"},
        {pantallas::fichaSociedad, "00001", {}, soc_prof.codigo, "00001"},
        {pantallas::fichaSocio, "00001", {}, otrossoc.codigo, "00001"},
        {pantallas::fichaContrata, "00001", {}, contrata.codigo, "00001"},
        {pantallas::fichaTecnico, "00001", {}, tecnicos.codigo, "00001"},
        {pantallas::fichaColProfesional, "00001", {}, col_prof.codigo, "00001"},
        {pantallas::fichaFactura, "2024/00001", "00001", factural.orden, "2024/00001",
         "¿Confirma la eliminación de la factura actual?"},
        {pantallas::fichaDocumento, "00001", "00002", documen.cod_hoja, "00001"},
        {pantallas::fichaCertificado, "00001", "00002", certific.cod_certif, "00001"},
        {pantallas::fichaEstudio, {}, "00002", estudio.cod_expte, "00002"},
        {pantallas::fichaFinalObra, {}, "00002", final_ob.cod_expte, "00002"},
        {pantallas::fichaHojaPresentacion, "00001", "00002", presenta.cod_hoja, "00001"},
    };
    for (const auto& caso : fichas) {
        for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
            SCOPED_TRACE(std::string(caso.pantalla.nombre) + (respuesta == Respuesta::Si ? " Yes" : " No"));
            std::unique_ptr<Formulario> ficha =
                abrir(caso.pantalla, Apertura{Accion::Borrar, caso.codigo, caso.encargo});
            ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
            const auto cuantos = [&] {
                return app.db.count(*caso.clave.table(), where(caso.clave, caso.registro));
            };
            const auto antes = cuantos();
            guion.espera(caso.pregunta, respuesta);
            clic(ficha->findChild<QAbstractButton*>("Cmdeliminar1"));
            ASSERT_TRUE(guion.cumplido());
            const Mensaje& pregunta = guion.mensajes.back();
            EXPECT_EQ(pregunta.texto, caso.pregunta);
            EXPECT_EQ(pregunta.titulo, "Borrar registro");
            EXPECT_EQ(pregunta.icono, Icono::Pregunta);
            EXPECT_EQ(pregunta.botones, Botones::SiNo);
            EXPECT_FALSE(ficha->isVisible());
            EXPECT_EQ(cuantos(), respuesta == Respuesta::No ? antes : antes - 1);
        }
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A card in which nothing was changed closes by its close box without a question and hands back nothing; the
// invoice card, whose Cancelar hands back the document's order number, hands that back.
TEST_F(ModosDeFicha, ACardLeftUntouchedClosesByItsCloseBoxUnasked)
{
    const struct {
        Ficha pantalla;
        QString codigo;
        QString encargo;
        QString resultado;
    } fichas[] = {
        {pantallas::fichaEncargo, "00001", {}},
        {pantallas::fichaColegiado, {}, {}},
        {pantallas::fichaSociedad, "00001", {}},
        {pantallas::fichaSocio, "00001", {}},
        {pantallas::fichaContrata, "00001", {}},
        {pantallas::fichaTecnico, "00001", {}},
        {pantallas::fichaCliente, "00002", {}},
        {pantallas::fichaColProfesional, "00001", {}},
        {pantallas::fichaFactura, "2024/00001", "00001", "2024/00001"},
        {pantallas::fichaDocumento, "00001", "00002"},
        {pantallas::fichaCertificado, "00001", "00002"},
        {pantallas::fichaEstudio, {}, "00002"},
        {pantallas::fichaFinalObra, {}, "00002"},
        {pantallas::fichaHojaPresentacion, "00001", "00002"},
    };
    for (const auto& caso : fichas) {
        for (const Accion accion : {Accion::Editar, Accion::Ver}) {
            SCOPED_TRACE(std::string(caso.pantalla.nombre) + (accion == Accion::Ver ? " VER" : " EDITAR"));
            std::unique_ptr<Formulario> ficha =
                abrir(caso.pantalla, Apertura{accion, caso.codigo, caso.encargo});
            ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
            const auto mensajes = guion.mensajes.size();
            ficha->close();
            EXPECT_FALSE(ficha->isVisible());
            EXPECT_EQ(guion.mensajes.size(), mensajes);
            EXPECT_EQ(std::any_cast<QString>(ficha->resultado()), caso.resultado);
        }
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A card whose text was changed, a line's cell still being typed in included, asks on its close box whether to
// save, and No leaves the record as it was; the commission's and the company's cards give the change up
// unasked.
TEST_F(ModosDeFicha, ACardChangedAsksOnItsCloseBoxAndNoKeepsTheRecord)
{
    const struct {
        Ficha pantalla;
        QString codigo;
        QString encargo;
        bool pregunta = true;
    } fichas[] = {
        {pantallas::fichaEncargo, "00001", {}, false},  {pantallas::fichaColegiado, {}, {}},
        {pantallas::fichaSociedad, "00001", {}, false}, {pantallas::fichaSocio, "00001", {}},
        {pantallas::fichaContrata, "00001", {}},        {pantallas::fichaTecnico, "00001", {}},
        {pantallas::fichaCliente, "00002", {}},         {pantallas::fichaFactura, "2024/00001", "00001"},
        {pantallas::fichaDocumento, "00001", "00002"},  {pantallas::fichaCertificado, "00001", "00002"},
    };
    for (const auto& caso : fichas) {
        SCOPED_TRACE(caso.pantalla.nombre);
        const Apertura apertura{Accion::Editar, caso.codigo, caso.encargo};
        std::unique_ptr<Formulario> ficha = abrir(caso.pantalla, apertura);
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        // The first box that holds a word, found again by its place on the card opened anew.
        const QList<QLineEdit*> lineas = ficha->findChildren<QLineEdit*>();
        QLineEdit* caja = nullptr;
        for (QLineEdit* linea : lineas)
            if (!caja && linea->isVisible() && linea->isEnabled() && !linea->isReadOnly() &&
                !qobject_cast<QComboBox*>(linea->parentWidget()) && linea->validator() == nullptr &&
                linea->inputMask().isEmpty() && linea->text().size() > 3 &&
                linea->text().contains(QRegularExpression("[A-Za-z]")))
                caja = linea;
        ASSERT_TRUE(caja);
        const QString nombre = caja->objectName();
        const auto sitio = lineas.indexOf(caja);
        const QString antes = caja->text();
        QTest::mouseClick(caja, Qt::LeftButton);
        pulsar(Qt::Key_End);
        pulsar(Qt::Key_Backspace);
        ASSERT_NE(caja->text(), antes) << nombre.toStdString();
        const auto mensajes = guion.mensajes.size();
        if (caso.pregunta)
            guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
        ficha->close();
        EXPECT_TRUE(guion.cumplido()) << nombre.toStdString();
        EXPECT_EQ(guion.mensajes.size(), mensajes + (caso.pregunta ? 1 : 0));
        if (caso.pregunta) {
            EXPECT_EQ(guion.mensajes.back().titulo, "Registro en edición");
            EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
            EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
        }
        EXPECT_FALSE(ficha->isVisible());

        std::unique_ptr<Formulario> otra = abrir(caso.pantalla, apertura);
        ASSERT_TRUE(otra && !otra->cerradoAlAbrir());
        QLineEdit* mismo = otra->findChildren<QLineEdit*>().value(sitio);
        ASSERT_TRUE(mismo && mismo->objectName() == nombre) << nombre.toStdString();
        EXPECT_EQ(mismo->text(), antes) << nombre.toStdString();
        otra->close();
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Walked through while edited, every box of every page reached by Tab and left without a key typed, a card
// holds no change: its close box closes it unasked and it hands back what an untouched card does. A box that
// stored back as changed what it only showed, or put in what the record lacked, would have it ask. (The map
// buttons are hidden: once passed by, they take the close box away. The document and study cards date the
// document from the date boxes of their pages as these are left, and are not walked here.)
TEST_F(ModosDeFicha, ACardWalkedThroughWithoutTypingClosesUnasked)
{
    app.ajustes._vistamaps = false;
    const struct {
        Ficha pantalla;
        QString codigo;
        QString encargo;
        QString resultado;
    } fichas[] = {
        {pantallas::fichaEncargo, "00001", {}},
        {pantallas::fichaColegiado, {}, {}},
        {pantallas::fichaSociedad, "00001", {}},
        {pantallas::fichaSocio, "00001", {}},
        {pantallas::fichaContrata, "00001", {}},
        {pantallas::fichaTecnico, "00001", {}},
        {pantallas::fichaCliente, "00002", {}},
        {pantallas::fichaColProfesional, "00001", {}},
        {pantallas::fichaFactura, "2024/00001", "00001", "2024/00001"},
        {pantallas::fichaCertificado, "00001", "00002"},
        {pantallas::fichaFinalObra, {}, "00002"},
        {pantallas::fichaHojaPresentacion, "00001", "00002"},
    };
    for (const auto& caso : fichas) {
        SCOPED_TRACE(caso.pantalla.nombre);
        std::unique_ptr<Formulario> ficha =
            abrir(caso.pantalla, Apertura{Accion::Editar, caso.codigo, caso.encargo});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        const auto recorrer = [] {
            for (int i = 0; i < 60; ++i)
                pulsar(Qt::Key_Tab);
        };
        recorrer();
        for (QTabWidget* marco : ficha->findChildren<QTabWidget*>())
            for (int pagina = 0; pagina < marco->count(); ++pagina) {
                if (!marco->isVisible() || !marco->isTabEnabled(pagina))
                    continue;
                QTabBar* pestanas = marco->tabBar();
                QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(pagina).center());
                recorrer();
            }
        const auto mensajes = guion.mensajes.size();
        ficha->close();
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_EQ(guion.mensajes.size(), mensajes);
        EXPECT_EQ(std::any_cast<QString>(ficha->resultado()), caso.resultado);
        guion.mensajes.clear();
    }
}

} // namespace
} // namespace tavorix::test
