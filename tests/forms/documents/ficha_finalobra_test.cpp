#include "clases/controles/cajas.h"
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/impresion.h"
#include "forms/documents/ficha_finalobra.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/output/peticion.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace tavorix::test {
namespace {

class FichaFinalObraTest : public ConPantallas {
protected:
    FichaFinalObraTest()
    {
        cargarDocumentos(app);
        registro.registrar(pantallas::imcopias,
                           [this](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
                               impresas.push_back(peticion);
                               return nullptr;
                           });
    }

    std::unique_ptr<FichaFinalObra> abrir(Accion accion, const QString& encargo)
    {
        return abrirFicha<FichaFinalObra>(pantallas::fichaFinalObra, {accion, {}, encargo});
    }

    static QLineEdit* caja(FichaFinalObra& ficha, const FieldBase& campo)
    {
        QWidget* w = ficha.control(campo)->widget();
        if (auto* fecha = dynamic_cast<CajaFecha*>(w))
            return fecha->texto();
        return qobject_cast<QLineEdit*>(w);
    }

    /// Clicks into the box, types over what it holds and leaves it with Tab.
    static void escribir(FichaFinalObra& ficha, const FieldBase& campo, const QString& texto)
    {
        QLineEdit* linea = caja(ficha, campo);
        ASSERT_TRUE(linea) << campo.name().toStdString();
        QTest::mouseClick(linea, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        teclear(texto);
        pulsar(Qt::Key_Tab);
    }

    /// Chooses the option of the list with the keyboard.
    static void elegir(FichaFinalObra& ficha, const FieldBase& campo, int veces = 1)
    {
        QWidget* lista = ficha.control(campo)->widget();
        lista->setFocus();
        for (int i = 0; i < veces; ++i)
            pulsar(Qt::Key_Down);
    }

    Record guardada(const QString& encargo)
    {
        return app.db.first(final_ob, where(final_ob.cod_expte, encargo)).value();
    }

    std::vector<PeticionImpresion> impresas;
};

// A change before a print is asked about: No puts the stored sheet back and the card stays open, Sí stores it;
// either way the sheet is printed with its report, its three copies and its label.
TEST_F(FichaFinalObraTest, APrintAsksAboutAChangeAndPrintsTheSheetWithItsThreeCopies)
{
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        SCOPED_TRACE(respuesta == Respuesta::Si ? "Sí" : "No");
        impresas.clear();
        auto ficha = abrir(Accion::Editar, "00002");
        ASSERT_TRUE(ficha);
        escribir(*ficha, final_ob.num_vpo, "1");
        guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", respuesta);
        clic(ficha->boton("Cmdimprimir1"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "Registro en edición");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
        EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
        EXPECT_TRUE(ficha->isVisible());
        EXPECT_EQ(guardada("00002")[final_ob.num_vpo], respuesta == Respuesta::Si ? 1 : 0);
        EXPECT_EQ(caja(*ficha, final_ob.num_vpo)->text().trimmed(), respuesta == Respuesta::Si ? "1" : "0");
        ASSERT_EQ(impresas.size(), 1u);
        const PeticionImpresion& p = impresas.front();
        EXPECT_EQ(plantillaDe(p.archivo).toUpper(), "I_F_OBRA.FRX");
        EXPECT_TRUE(p.logoyes);
        EXPECT_EQ(p.campo, "cod_expte");
        EXPECT_EQ(p.condcampo, "00002");
        EXPECT_EQ(p.titulos,
                  (std::array<QString, 4>{"COPIA: Mº FOMENTO", "COPIA: COLEGIO", "COPIA: COLEGIADO", ""}));
        EXPECT_EQ(p.nopciones, 2);
        EXPECT_EQ(p.etiqueta.value_or(""), "Ficha estadística Final de Obra");
        EXPECT_EQ(p.pctiposalida.value_or(""), "11111100");
    }
}

// The checks stop the save with their own title and icon, one after another as the user mends them; a sheet
// with no buildings may be stored once the user agrees, even with no dwellings either.
TEST_F(FichaFinalObraTest, TheChecksStopTheSaveOneByOneAndNoBuildingsMayBeAgreedTo)
{
    auto ficha = abrir(Accion::Editar, "00001");
    ASSERT_TRUE(ficha);
    EXPECT_TRUE(guion.mensajes.empty());
    const auto para = [&](const QString& mensaje, const char* titulo, Icono icono) {
        guion.espera(mensaje, Respuesta::Cancelar);
        clic(ficha->boton("Cmdvalidar1"));
        ASSERT_TRUE(guion.cumplido()) << mensaje.toStdString();
        EXPECT_EQ(guion.mensajes.back().texto, mensaje);
        EXPECT_EQ(guion.mensajes.back().titulo, titulo);
        EXPECT_EQ(guion.mensajes.back().icono, icono);
        EXPECT_EQ(app.db.count(final_ob, where(final_ob.cod_expte, "00001")), 0);
    };
    para("FECHA de Final de Obra DESCONOCIDA", "Error de Datos", Icono::Stop);
    escribir(*ficha, final_ob.fecha_f_o, "15-06-2012");
    para("Superficie total DESCONOCIDO", "Error de Datos", Icono::Stop);
    escribir(*ficha, final_ob.sup_total, "140");
    escribir(*ficha, final_ob.s_vivien, "120");
    escribir(*ficha, final_ob.s_otros_u, "30");
    para(" La SUMA de Superficies destinadas a\nviviendas y a otros usos es INCORRECTA", "Error de Datos",
         Icono::Stop);
    escribir(*ficha, final_ob.sup_total, "150");
    para("Tipo de Obra DESCONOCIDO", "Error de Datos", Icono::Stop);
    elegir(*ficha, final_ob.tipo_ob, 2);
    para("Clase de Promotor DESCONOCIDO", "Error de Datos", Icono::Stop);
    elegir(*ficha, final_ob.promotor);
    para("Ejecución de Obra DESCONOCIDO", "Error de Datos", Icono::Stop);
    elegir(*ficha, final_ob.ejecucion);
    para("Nº de Edificios DESCONOCIDO", "Posible Error de Datos", Icono::Aviso);
    EXPECT_EQ(guion.mensajes.back().botones, Botones::AceptarCancelar);

    guion.espera("Nº de Edificios DESCONOCIDO");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(ficha->valorSalida(), "00001");
    const Record r = guardada("00001");
    EXPECT_EQ(r[final_ob.num_edif], 0);
    EXPECT_EQ(r[final_ob.num_vivie], 0);
    EXPECT_EQ(r[final_ob.tipo_ob], 2);
    EXPECT_EQ(r[final_ob.mes_term], 6);
    EXPECT_EQ(r[final_ob.ano_term], 12);
    EXPECT_EQ(r[final_ob.expte_col].trimmed(), "24/0117");
    EXPECT_EQ(r[final_ob.cod_prom], "*");
    EXPECT_TRUE(app.db.find(encargos.codigo, "00001").value()[encargos.f_o_estadi]);
}

// A day picked with the calendar button sets the month and year of the end as a typed one does.
TEST_F(FichaFinalObraTest, ADayPickedFromTheCalendarSetsTheMonthAndYearOfTheEnd)
{
    auto ficha = abrir(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    escribir(*ficha, final_ob.fecha_f_o, "31-12-2012");
    auto* fecha = dynamic_cast<CajaFecha*>(ficha->control(final_ob.fecha_f_o)->widget());
    ASSERT_TRUE(fecha);
    // The day after the one shown, picked with the keys.
    alCaerCalendario(fecha->findChild<QToolButton*>(), [](QWidget& calendario) {
        QWidget* rejilla = calendario.findChild<QCalendarWidget*>()->focusWidget();
        QTest::keyClick(rejilla, Qt::Key_Right);
        QTest::keyClick(rejilla, Qt::Key_Return);
    });
    EXPECT_EQ(fecha->texto()->text(), "01-01-2013");
    EXPECT_EQ(ficha->fila()[final_ob.mes_term], 1);
    EXPECT_EQ(ficha->fila()[final_ob.ano_term], 13);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(guardada("00002")[final_ob.fecha_f_o], Date(2013, 1, 1));
    EXPECT_EQ(guardada("00002")[final_ob.ano_term], 13);
}

// NUEVO on a commission that has its sheet warns and edits that sheet; Cancelar hands back nothing, and
// Eliminar deletes the one sheet.
TEST_F(FichaFinalObraTest, ASecondSheetIsRefusedAndTheOneSheetIsCancelledOrDeleted)
{
    guion.espera("ADVERTENCIA\nYa existe Ficha de estadística F.O. para el encargo seleccionado: 00002");
    auto ficha = abrir(Accion::Nuevo, "00002");
    ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
    EXPECT_EQ(guion.mensajes.back().titulo, "Nueva Ficha de estadística F.O.");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    escribir(*ficha, final_ob.num_vpo, "1");
    clic(ficha->boton("Cmdcancelar1"));
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(ficha->valorSalida(), "");
    EXPECT_EQ(app.db.count(final_ob, where(final_ob.cod_expte, "00002")), 1);
    EXPECT_EQ(guardada("00002")[final_ob.num_vpo], 0);

    // Accepted, the warned NUEVO stores its change on the one sheet.
    guion.espera("Ya existe Ficha de estadística F.O. para el encargo seleccionado: 00002");
    auto otra = abrir(Accion::Nuevo, "00002");
    ASSERT_TRUE(otra);
    escribir(*otra, final_ob.num_vpo, "1");
    clic(otra->boton("Cmdaceptar1"));
    EXPECT_FALSE(otra->isVisible());
    EXPECT_EQ(app.db.count(final_ob, where(final_ob.cod_expte, "00002")), 1);
    EXPECT_EQ(guardada("00002")[final_ob.num_vpo], 1);

    auto borrar = abrir(Accion::Borrar, "00002");
    ASSERT_TRUE(borrar);
    guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
    clic(borrar->boton("Cmdeliminar1"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(app.db.count(final_ob, where(final_ob.cod_expte, "00002")), 0);
}

// The close box of a changed sheet asks: No leaves the stored sheet as it was, Sí stores the change as Aceptar
// does and hands back the commission.
TEST_F(FichaFinalObraTest, TheCloseBoxOfAChangedSheetAsksBeforeItCloses)
{
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        SCOPED_TRACE(respuesta == Respuesta::Si ? "Sí" : "No");
        auto ficha = abrir(Accion::Editar, "00002");
        ASSERT_TRUE(ficha);
        escribir(*ficha, final_ob.num_vpo, "1");
        guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", respuesta);
        ficha->close();
        ASSERT_TRUE(guion.cumplido());
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_EQ(ficha->valorSalida(), respuesta == Respuesta::Si ? "00002" : "");
        EXPECT_EQ(guardada("00002")[final_ob.num_vpo], respuesta == Respuesta::Si ? 1 : 0);
    }
    EXPECT_TRUE(app.db.find(encargos.codigo, "00002").value()[encargos.f_o_estadi]);
}

// Opened to edit, a sheet takes the commission's file number unless the commission has none, and fills only
// the commission code, currency, college and municipality it lacks.
TEST_F(FichaFinalObraTest, AnEditedSheetTakesFromItsCommissionOnlyWhatItLacks)
{
    struct Caso {
        const char* expteEncargo;
        const char* expteFicha;
        const char* expteQueda;
        int muniFicha;
        int muniQueda;
        const char* monedaFicha;
        const char* monedaQueda;
    };
    const Caso casos[] = {
        {"", "99/0001", "99/0001", 0, 46, "", "Euro"},
        {"24/0055", "99/0001", "24/0055", 12, 12, "PTA", "PTA"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.expteEncargo);
        app.db.execute("UPDATE encargos SET expte_col = ?, moneda = 'Euro' WHERE codigo = '00002'",
                       {QString(caso.expteEncargo)});
        app.db.execute("UPDATE final_ob SET expte_col = ?, cod_muni = ?, moneda = ? WHERE cod_expte = '00002'",
                       {QString(caso.expteFicha), caso.muniFicha, QString(caso.monedaFicha)});
        auto ficha = abrir(Accion::Editar, "00002");
        ASSERT_TRUE(ficha);
        EXPECT_EQ(ficha->fila()[final_ob.expte_col].trimmed(), caso.expteQueda);
        EXPECT_EQ(ficha->fila()[final_ob.cod_muni], caso.muniQueda);
        EXPECT_EQ(ficha->fila()[final_ob.moneda].trimmed(), caso.monedaQueda);
        EXPECT_EQ(ficha->fila()[final_ob.colegio], 37);
        clic(ficha->boton("Cmdcancelar1"));
    }
}

// What an edited sheet takes from its commission on opening is stored by the next save, though the user typed
// nothing: by Aceptar, by Validar, and by the print once its question is answered Sí.
TEST_F(FichaFinalObraTest, WhatTheSheetTakesFromItsCommissionIsStoredUntouched)
{
    for (const char* boton : {"Cmdaceptar1", "Cmdvalidar1", "Cmdimprimir1"}) {
        SCOPED_TRACE(boton);
        app.db.execute("UPDATE final_ob SET expte_col = '99/0001', cod_muni = 0 WHERE cod_expte = '00002'");
        app.db.execute("UPDATE encargos SET expte_col = '24/0055' WHERE codigo = '00002'");
        auto ficha = abrir(Accion::Editar, "00002");
        ASSERT_TRUE(ficha);
        if (QString(boton) == "Cmdimprimir1")
            guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::Si);
        clic(ficha->boton(boton));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(guardada("00002")[final_ob.expte_col].trimmed(), "24/0055");
        EXPECT_EQ(guardada("00002")[final_ob.cod_muni], 46);
        if (ficha->isVisible())
            clic(ficha->boton("Cmdcancelar1"));
    }
}

// The sheet shows and reads its figures with the separators of the settings, also the other way round from the
// usual: the value typed that way is stored, with its figure in thousands.
TEST_F(FichaFinalObraTest, TheFiguresFollowTheSeparatorsOfTheSettings)
{
    app.ajustes._separadormiles = ",";
    app.ajustes._separadordec = ".";
    app.db.execute("UPDATE final_ob SET sup_total = 1500, s_vivien = 1500 WHERE cod_expte = '00002'");
    auto ficha = abrir(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    EXPECT_EQ(caja(*ficha, final_ob.sup_total)->text().trimmed(), "1,500");
    EXPECT_EQ(caja(*ficha, final_ob.valor_liq)->text().trimmed(), "38,000.00");
    escribir(*ficha, final_ob.valor_liq, "12345.67");
    EXPECT_EQ(caja(*ficha, final_ob.valor_liq)->text().trimmed(), "12,345.67");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(guardada("00002")[final_ob.valor_liq], Decimal::parse(std::string_view("12345.67")).value());
    EXPECT_EQ(guardada("00002")[final_ob.liquidacio], Decimal::parse(std::string_view("12.3")).value());
}

// The value's currency caption and its figure follow the commission's currency: thousands of euros when it
// reads as the euro, millions of pesetas otherwise.
TEST_F(FichaFinalObraTest, TheValuesCaptionAndFigureFollowTheCommissionsCurrency)
{
    const struct {
        const char* moneda;
        const char* valor;
        const char* rotulo;
        const char* cifra;
    } casos[] = {
        {"PTA", "123456789", "Ptas", "123.5"},
        {" eurOS", "12345.67", "Euros", "12.3"},
        {"USD", "2450000", "Ptas", "2.5"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.moneda);
        app.db.execute(QString("UPDATE encargos SET moneda = '%1' WHERE codigo = '00002'").arg(caso.moneda));
        auto ficha = abrir(Accion::Editar, "00002");
        ASSERT_TRUE(ficha);
        QStringList rotulos;
        for (QLabel* l : ficha->findChildren<QLabel*>())
            if (l->isVisible() && (l->text() == "Euros" || l->text() == "Ptas"))
                rotulos << l->text();
        EXPECT_EQ(rotulos, QStringList{caso.rotulo});
        escribir(*ficha, final_ob.valor_liq, caso.valor);
        clic(ficha->boton("Cmdvalidar1"));
        EXPECT_EQ(guardada("00002")[final_ob.liquidacio], *Decimal::parse(std::string_view(caso.cifra)));
    }
}

// An end date cleared clears its month and year, and the sheet is then refused for the missing date.
TEST_F(FichaFinalObraTest, AClearedEndDateClearsItsMonthAndYear)
{
    auto ficha = abrir(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->fila()[final_ob.mes_term], 2);
    escribir(*ficha, final_ob.fecha_f_o, "");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->fila()[final_ob.mes_term], 0);
    EXPECT_EQ(ficha->fila()[final_ob.ano_term], 0);
    guion.espera("FECHA de Final de Obra DESCONOCIDA");
    clic(ficha->boton("Cmdvalidar1"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guardada("00002")[final_ob.mes_term], 2);
}

// The sheet is printed when it has its commission, even when the save asked for before the print is stopped by
// a check: the print shows what is stored.
TEST_F(FichaFinalObraTest, APrintGoesOnWhenTheSaveBeforeItIsStopped)
{
    auto ficha = abrir(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    escribir(*ficha, final_ob.sup_total, "0");
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::Si);
    guion.espera("Superficie total DESCONOCIDO");
    clic(ficha->boton("Cmdimprimir1"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(impresas.size(), 1u);
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(guardada("00002")[final_ob.sup_total], 120);
    EXPECT_EQ(ficha->fila()[final_ob.sup_total], 0) << "what was typed stays on the card";
}

// A figure typed and not left before a button is pressed is stored with what is worked out from it: the value
// with its figure in thousands, the end date with its month and year.
TEST_F(FichaFinalObraTest, AFigureTypedJustBeforeAButtonIsStoredWithWhatComesFromIt)
{
    auto ficha = abrir(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    QLineEdit* valor = caja(*ficha, final_ob.valor_liq);
    QTest::mouseClick(valor, Qt::LeftButton);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    pulsar(Qt::Key_Delete);
    teclear("45678");
    clic(ficha->boton("Cmdvalidar1"));
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(guardada("00002")[final_ob.valor_liq], Decimal(45678));
    EXPECT_EQ(guardada("00002")[final_ob.liquidacio], *Decimal::parse(u"45.7"));

    QLineEdit* fecha = caja(*ficha, final_ob.fecha_f_o);
    QTest::mouseClick(fecha, Qt::LeftButton);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    pulsar(Qt::Key_Delete);
    teclear("15-06-2012");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_FALSE(ficha->isVisible());
    const Record r = guardada("00002");
    EXPECT_EQ(r[final_ob.fecha_f_o], Date(2012, 6, 15));
    EXPECT_EQ(r[final_ob.mes_term], 6);
    EXPECT_EQ(r[final_ob.ano_term], 12);
}

// The same holds on the paths that save after a question, where the box is not left before it: the close box
// and the print, each answered Sí.
TEST_F(FichaFinalObraTest, AFigureTypedJustBeforeTheCloseBoxOrThePrintIsStoredWithWhatComesFromIt)
{
    for (const char* boton : {static_cast<const char*>(nullptr), "Cmdimprimir1"}) {
        SCOPED_TRACE(boton ? boton : "close box");
        app.db.execute("UPDATE final_ob SET fecha_f_o = '2024-02-26', mes_term = 2, ano_term = 24, "
                       "valor_liq = 38000, liquidacio = 38 WHERE cod_expte = '00002'");
        auto ficha = abrir(Accion::Editar, "00002");
        ASSERT_TRUE(ficha);
        escribir(*ficha, final_ob.valor_liq, "45678");
        QLineEdit* fecha = caja(*ficha, final_ob.fecha_f_o);
        QTest::mouseClick(fecha, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        teclear("15-06-2012");
        guion.espera("¿Desea grabar los cambios realizados?", Respuesta::Si);
        if (boton)
            clic(ficha->boton(boton));
        else
            ficha->close();
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        const Record r = guardada("00002");
        EXPECT_EQ(r[final_ob.fecha_f_o], Date(2012, 6, 15));
        EXPECT_EQ(r[final_ob.mes_term], 6);
        EXPECT_EQ(r[final_ob.ano_term], 12);
        EXPECT_EQ(r[final_ob.liquidacio], *Decimal::parse(u"45.7"));
        guion.mensajes.clear();
    }
}

// The surfaces take six digits and no sign, so that a negative one cannot balance their sum, and the value two
// decimals, each shown grouped by thousands once left; the
// sheet's own code box is not on show, and its file number is only read.
TEST_F(FichaFinalObraTest, TheFiguresTakeTheirDigitsAndShowGrouped)
{
    auto ficha = abrir(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    struct Caso {
        const FieldBase* campo;
        const char* tecleado;
        const char* mostrado;
        const char* guardado;
    };
    const Caso casos[] = {
        {&final_ob.sup_total, "1234567", "123.456", "123456"},
        {&final_ob.s_vivien, "98765", "98.765", "98765"},
        {&final_ob.s_otros_u, "-30", "30", "30"},
        {&final_ob.valor_liq, "123456789.456", "123.456.789,45", "123456789.45"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.campo->name().toStdString());
        escribir(*ficha, *caso.campo, QString::fromLatin1(caso.tecleado));
        EXPECT_EQ(caja(*ficha, *caso.campo)->text(), caso.mostrado);
        EXPECT_EQ(ficha->fila().value(*caso.campo).toNumber(),
                  *Decimal::parse(QString::fromLatin1(caso.guardado)));
    }
    for (QWidget* codigo : ficha->findChildren<QWidget*>("Codigocontador1"))
        EXPECT_FALSE(codigo->isVisible());
    QLineEdit* expediente = nullptr;
    for (QLineEdit* l : ficha->findChildren<QLineEdit*>("expte_col"))
        if (l->isVisible())
            expediente = l;
    ASSERT_TRUE(expediente);
    EXPECT_TRUE(expediente->isReadOnly() || !expediente->isEnabled());
}

} // namespace
} // namespace tavorix::test
