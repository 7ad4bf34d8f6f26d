#pragma once

#include "platform/db/database.h"
#include "prgs/facturas/monedas.h"

#include <QStringList>

#include <ostream>
#include <utility>
#include <vector>

namespace tavorix {

/// A text that a column repeats down a year's rows (a type, a currency, a member, a bank): each different one
/// is held once while the program runs, and a row keeps only which it is, in a third of a QString's room.
class TextoRepetido {
public:
    TextoRepetido(); ///< the empty text
    TextoRepetido(const QString& texto);
    TextoRepetido(const char* texto) : TextoRepetido(QString::fromUtf8(texto)) {}

    const QString& texto() const { return *texto_; }
    operator const QString&() const { return *texto_; }

    friend bool operator==(const TextoRepetido& a, const TextoRepetido& b) { return a.texto_ == b.texto_; }
    friend bool operator==(const TextoRepetido& a, const QString& b) { return *a.texto_ == b; }
    friend bool operator==(const TextoRepetido& a, const char* b)
    {
        return QAnyStringView::equal(*a.texto_, QUtf8StringView(b));
    }
    friend std::ostream& operator<<(std::ostream& salida, const TextoRepetido& t)
    {
        return salida << t.texto_->toStdString();
    }

private:
    const QString* texto_;
};

/// One document of the year for one participant of its commission: the books list a document once for each.
struct FilaLibro {
    QString orden;
    Date f_factura;
    QString cod_expte;
    TextoRepetido tipo;
    Decimal base;
    Decimal subtotal;
    Decimal total;
    TextoRepetido moneda;
    TextoRepetido col_nombre;
    Decimal porc_par;
    int cobro = 0;
    TextoRepetido banco;
    TextoRepetido cc_banco;
    Date fechacobro;
};

/// Whether a book's rows take the payment of each document (cobro, banco, cc_banco, fechacobro), which only
/// the income report shows; a book that shows none leaves them empty and is read sooner.
enum class Cobros { Leidos, SinLeer };

/// The documents of a fiscal year with the participants of their commissions, in order-number order.
std::vector<FilaLibro> filasLibro(Database& db, int anio, Cobros cobros = Cobros::Leidos);

/// The participant's share of an amount, to the cent.
Decimal parte(Decimal importe, Decimal porcentaje);

/// The participant's share of an amount of currency `tasaFila`, in the currency of rate `tasaElegida`, to the
/// cent whatever that currency's decimals; rates of 0 count as 1.
Decimal parteConvertida(Decimal importe, Decimal tasaFila, Decimal tasaElegida, Decimal porcentaje);

/// The members as the lists show them, in surname order, and "TODOS" after them when there are several.
struct ListaColegiados {
    QStringList nombres;
    int porDefecto = 0; ///< the practice's own member, else the first
};
struct NombreColegiado {
    QString nombre;
    QString apellido1;
    QString apellido2;
    bool principal = false;
};
ListaColegiados listaColegiados(std::vector<NombreColegiado> colegiados);

/// The list of the practice's members, read from their table by first surname.
ListaColegiados colegiadosDelDespacho(Database& db);
QString nombreCompleto(const NombreColegiado& colegiado);

inline const QString todosLosColegiados = "TODOS";

/// Whether the participant of row after row is the member chosen, "TODOS" for everybody: names are compared
/// trimmed, and each name held is compared once, however the rows of the members that share commissions
/// alternate.
class ColegiadoElegido {
public:
    explicit ColegiadoElegido(const QString& colegiado);
    bool operator()(const TextoRepetido& colNombre)
    {
        if (todos_)
            return true;
        // A held name is one shared copy, so the same name is the same address.
        const QString* nombre = &colNombre.texto();
        for (const auto& [visto, suyo] : vistos_)
            if (visto == nombre)
                return suyo;
        return comparar(colNombre);
    }

private:
    bool comparar(const TextoRepetido& colNombre);

    QString colegiado_;
    bool todos_;
    std::vector<std::pair<const QString*, bool>> vistos_; ///< the held names compared, and whether each is his
};

/// Which documents the book shows: the member's (or everybody's) of type "1", "2", or "3" for every type.
class FiltroLibro {
public:
    FiltroLibro(const QString& colegiado, const QString& tipo);
    /// The type first: held texts are equal when they are the same copy, and it rules out most rows of a year
    /// before their member is looked at.
    bool operator()(const FilaLibro& fila)
    {
        return (todos_ || fila.tipo == tipo_) && colegiado_(fila.col_nombre);
    }

private:
    ColegiadoElegido colegiado_;
    bool todos_;         ///< type "3"
    TextoRepetido tipo_; ///< otherwise the type, held as the rows hold it
};
bool enLibro(const FilaLibro& fila, const QString& colegiado, const QString& tipo);

struct TotalesLibro {
    Decimal base;
    Decimal iva;
    Decimal retencion;
    Decimal total;

    bool operator==(const TotalesLibro&) const = default;
};

/// The sums of the rows shown, those of `filas` at the positions `mostradas`, in the chosen currency;
/// `tasaElegida` 0 counts as 1.
TotalesLibro totalesLibro(const std::vector<FilaLibro>& filas, const std::vector<int>& mostradas,
                          const std::vector<Divisa>& monedas, Decimal tasaElegida);
TotalesLibro totalesLibro(const std::vector<FilaLibro>& filas, const std::vector<Divisa>& monedas,
                          Decimal tasaElegida); ///< of every row

/// The sums of a member's rows (or everybody's), type by type, in the chosen currency: the totals of whichever
/// type is chosen next are among them, as totalesLibro gives them for the rows that type shows.
class SumasPorTipo {
public:
    SumasPorTipo(const std::vector<FilaLibro>& filas, const QString& colegiado,
                 const std::vector<Divisa>& monedas, Decimal tasaElegida);
    TotalesLibro totales(const QString& tipo) const; ///< of type "1", "2", or "3" for every type

private:
    struct Sumas {
        Decimal base;
        Decimal subtotal;
        Decimal total;
    };
    Sumas propuestas_; ///< type "1"
    Sumas facturas_;   ///< type "2"
    Sumas otras_;      ///< any other type, counted only under "3"
};

/// The positions of every row of `filas`.
template <class Fila>
std::vector<int> todasLasFilas(const std::vector<Fila>& filas)
{
    std::vector<int> todas(filas.size());
    for (int i = 0; i < int(todas.size()); ++i)
        todas[i] = i;
    return todas;
}

/// The entries of the income report's payment list: four fixed ones, then the register's accounts.
struct EntradaCobro {
    enum class Clase { Transferencia, Efectivo, SinAsignar, Todas, Cuenta } clase;
    QString entidad;
    QString cuenta;
};
struct CuentaBanco {
    QString entidad;
    QString cuenta;
};
std::vector<EntradaCobro> entradasCobro(const std::vector<CuentaBanco>& bancos);
QString textoEntrada(const EntradaCobro& entrada);

/// Which documents the income report shows: the member's (or everybody's) of the payment entry chosen.
class FiltroIngresos {
public:
    FiltroIngresos(const QString& colegiado, const EntradaCobro& entrada);
    bool operator()(const FilaLibro& fila);

private:
    ColegiadoElegido colegiado_;
    EntradaCobro entrada_;
};
bool enIngresos(const FilaLibro& fila, const QString& colegiado, const EntradaCobro& entrada);

/// What the income report shows of the bank: nothing while no payment is recorded.
QString entidadFinanciera(const FilaLibro& fila);

Decimal totalIngresos(const std::vector<FilaLibro>& filas, const std::vector<int>& mostradas,
                      const std::vector<Divisa>& monedas, Decimal tasaElegida);
Decimal totalIngresos(const std::vector<FilaLibro>& filas, const std::vector<Divisa>& monedas,
                      Decimal tasaElegida); ///< of every row

/// A commission of the year for one of its participants.
struct FilaHistorial {
    QString codigo;
    Date fecha;
    Decimal honorarios;
    Decimal desplazam;
    Decimal cuota_i_p;
    Decimal cuota_vis;
    Decimal cuota_src;
    TextoRepetido moneda;
    TextoRepetido col_nombre;
    Decimal porc_par;
};

/// The commissions dated within the year with their participants, by date and code.
std::vector<FilaHistorial> filasHistorial(Database& db, int anio);

bool enHistorial(const FilaHistorial& fila, const QString& colegiado);

struct TotalesHistorial {
    Decimal honorarios;
    Decimal desplazam;
    Decimal cuota_i_p;
    Decimal cuota_vis;
    Decimal cuota_src;

    bool operator==(const TotalesHistorial&) const = default;
};
TotalesHistorial totalesHistorial(const std::vector<FilaHistorial>& filas, const std::vector<int>& mostradas,
                                  const std::vector<Divisa>& monedas, Decimal tasaElegida);
TotalesHistorial totalesHistorial(const std::vector<FilaHistorial>& filas, const std::vector<Divisa>& monedas,
                                  Decimal tasaElegida); ///< of every row

/// The sums of the history's rows participant by participant, in the chosen currency: the totals of whichever
/// member is chosen next are among them, as totalesHistorial gives them for the rows that member shows.
class SumasHistorial {
public:
    SumasHistorial(const std::vector<FilaHistorial>& filas, const std::vector<Divisa>& monedas,
                   Decimal tasaElegida);
    TotalesHistorial totales(const QString& colegiado) const;

private:
    std::vector<std::pair<TextoRepetido, TotalesHistorial>> porNombre_;
};

/// The year that selecting a commission moves the history to; none when it does not exist or has no date.
std::optional<int> anioDelEncargo(Database& db, const QString& codigo);

/// The code typed in the history's box: padded with zeros to five characters.
QString codigoHistorial(const QString& texto);

/// "99,999,999,999" with the chosen currency's decimals.
QString mascaraTotal(int decimales);

} // namespace tavorix
