#include "prgs/facturas/libros.h"

#include "platform/values/text.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/encargos/participantes.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <unordered_set>

namespace tavorix {

namespace {

/// Every text held by a TextoRepetido, each once; a node-based set, so that each stays where it is. A text is
/// looked up here only when a read first meets it.
struct Repertorio {
    struct Hash {
        std::size_t operator()(const QString& texto) const noexcept { return qHash(texto); }
    };
    std::mutex cerrojo;
    std::unordered_set<QString, Hash> textos;
};

Repertorio& repertorio()
{
    static Repertorio r;
    return r;
}

const QString* retenido(const QString& texto)
{
    Repertorio& r = repertorio();
    const std::scoped_lock cerrado(r.cerrojo);
    return &*r.textos.insert(texto).first;
}

} // namespace

TextoRepetido::TextoRepetido()
{
    static const QString* const vacio = retenido(QString());
    texto_ = vacio;
}

TextoRepetido::TextoRepetido(const QString& texto) : texto_(retenido(texto)) {}

namespace {

/// The few texts that a column repeats down a year (types, currencies, members, banks): each is made once and
/// then shared. The one met last is looked at first, since rows come in runs.
template <class Texto>
class Repetidos {
public:
    Texto texto(std::string_view utf8)
    {
        if (ultimo_ < conocidos_.size() && conocidos_[ultimo_].first == utf8)
            return conocidos_[ultimo_].second;
        for (std::size_t i = 0; i < conocidos_.size(); ++i)
            if (conocidos_[i].first == utf8) {
                ultimo_ = i;
                return conocidos_[i].second;
            }
        Texto nuevo = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        if (conocidos_.size() < 16) {
            ultimo_ = conocidos_.size();
            conocidos_.emplace_back(std::string(utf8), nuevo);
        }
        return nuevo;
    }

private:
    std::vector<std::pair<std::string, Texto>> conocidos_;
    std::size_t ultimo_ = 0;
};

/// A stored date, ISO text or '' for the empty date, read without making a QString of it.
Date fechaGuardada(std::string_view t)
{
    if (t.empty())
        return Date();
    if (t.size() != 10)
        return Date::fromIso(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
    const auto cifras = [&](int desde, int cuantas) {
        int n = 0;
        for (int i = desde; i < desde + cuantas; ++i)
            n = n * 10 + (t[i] - '0');
        return n;
    };
    return Date(cifras(0, 4), cifras(5, 2), cifras(8, 2));
}

/// Stored dates read row after row in date order, where each comes many times running: it is taken apart once.
class FechasEnOrden {
public:
    Date fecha(std::string_view t)
    {
        if (conocida_ && t.size() == ultima_.size() && std::equal(t.begin(), t.end(), ultima_.begin()))
            return fecha_;
        const Date leida = fechaGuardada(t);
        if (t.size() == ultima_.size()) {
            std::copy(t.begin(), t.end(), ultima_.begin());
            fecha_ = leida;
            conocida_ = true;
        }
        return leida;
    }

private:
    std::array<char, 10> ultima_{}; ///< the ISO text of the latest date met
    Date fecha_;
    bool conocida_ = false;
};

} // namespace

std::vector<FilaLibro> filasLibro(Database& db, int anio, Cobros cobros)
{
    // Room for a large practice's year at once, since moving rows to a larger vector costs more than reading
    // them; a smaller year gives back what it did not fill.
    std::vector<FilaLibro> salida;
    salida.reserve(32768);
    // Order numbers and commission codes are new in nearly every row: they share blocks instead.
    TextArena nuevos;
    std::array<Repetidos<TextoRepetido>, 14> repetidos;
    const auto repetido = [&](const Statement& r, int columna) {
        return repetidos[columna].texto(r.utf8(columna));
    };
    qint64 documento = 0;
    // A year may hold tens of thousands of rows: they are read straight into the book's own.
    db.visit(
        "SELECT f.orden, f.f_factura, f.cod_expte, f.tipo, f.base, f.subtotal, f.total, f.moneda, a.col_nombre,"
        " a.porc_par, f.cobro, f.banco, f.cc_banco, f.fechacobro, f._id"
        " FROM factural f JOIN enc_apas a ON a.codigo = f.cod_expte"
        " WHERE f.ejercicio = ? ORDER BY f.orden, f._id, a._id",
        {QString::number(anio)}, [&](const Statement& r) {
            // The rows of a document's participants come together: its own columns are read once.
            const qint64 este = r.key(factural);
            if (!salida.empty() && este == documento) {
                FilaLibro& otro = salida.emplace_back(salida.back());
                otro.col_nombre = repetido(r, 8);
                otro.porc_par = r.number(9);
                return;
            }
            documento = este;
            const auto texto = [&](int columna) { return nuevos.fromUtf8(r.utf8(columna)); };
            const auto fecha = [&](int columna) { return fechaGuardada(r.utf8(columna)); };
            FilaLibro& fila =
                salida.emplace_back(texto(0), fecha(1), texto(2), repetido(r, 3), r.number(4), r.number(5),
                                    r.number(6), repetido(r, 7), repetido(r, 8), r.number(9));
            if (cobros == Cobros::Leidos) {
                fila.cobro = static_cast<int>(r.integer(10));
                fila.banco = repetido(r, 11);
                fila.cc_banco = repetido(r, 12);
                fila.fechacobro = fecha(13);
            }
        });
    if (salida.size() < salida.capacity() / 2)
        salida.shrink_to_fit();
    return salida;
}

std::vector<FilaHistorial> filasHistorial(Database& db, int anio)
{
    // Room for a large practice's year of commissions, as for the book's, given back by a small year.
    std::vector<FilaHistorial> salida;
    salida.reserve(8192);
    TextArena nuevos;
    std::array<Repetidos<TextoRepetido>, 10> repetidos;
    FechasEnOrden fechas;
    // A year of a large practice holds thousands of commissions: they are read straight into the history's
    // own rows, the codes sharing blocks and the few currencies and members made once.
    db.visit("SELECT e.codigo, e.fecha, e.honorarios, e.desplazam, e.cuota_i_p, e.cuota_vis, e.cuota_src,"
             " e.moneda, a.col_nombre, a.porc_par"
             " FROM encargos e JOIN enc_apas a ON a.codigo = e.codigo"
             " WHERE e.fecha BETWEEN ? AND ? ORDER BY e.fecha, e.codigo, a._id",
             {Date(anio, 1, 1), Date(anio, 12, 31)}, [&](const Statement& r) {
                 const auto repetido = [&](int columna) { return repetidos[columna].texto(r.utf8(columna)); };
                 salida.push_back({nuevos.fromUtf8(r.utf8(0)), fechas.fecha(r.utf8(1)), r.number(2),
                                   r.number(3), r.number(4), r.number(5), r.number(6), repetido(7), repetido(8),
                                   r.number(9)});
             });
    if (salida.size() < salida.capacity() / 2)
        salida.shrink_to_fit();
    return salida;
}

Decimal parte(Decimal importe, Decimal porcentaje)
{
    return (importe * porcentaje / Decimal(100)).rounded(2);
}

Decimal parteConvertida(Decimal importe, Decimal tasaFila, Decimal tasaElegida, Decimal porcentaje)
{
    Decimal convertido = importe * tasa(tasaFila);
    // Over a rate of 1, the base currency's, the division would give the same number back.
    if (const Decimal elegida = tasa(tasaElegida); elegida != Decimal(1))
        convertido = convertido / elegida;
    return (convertido * porcentaje / Decimal(100)).rounded(2);
}

QString nombreCompleto(const NombreColegiado& c)
{
    // As the commission card writes it into a member's line, which the books find their rows by: an empty
    // surname leaves its two blanks.
    return tavorix::nombreCompleto(c.nombre, c.apellido1, c.apellido2);
}

ListaColegiados colegiadosDelDespacho(Database& db)
{
    std::vector<NombreColegiado> nombres;
    for (const Record& p : db.select(personal, Filter().orderBy(personal.apellido1)))
        nombres.push_back(
            {p[personal.nombre], p[personal.apellido1], p[personal.apellido2], p[personal.principal]});
    return listaColegiados(std::move(nombres));
}

ListaColegiados listaColegiados(std::vector<NombreColegiado> colegiados)
{
    // In the order of the members' tag `apellido`.
    std::stable_sort(colegiados.begin(), colegiados.end(), [](const auto& a, const auto& b) {
        return compareSpanish(Personal::claveApellido(a.nombre, a.apellido1, a.apellido2),
                              Personal::claveApellido(b.nombre, b.apellido1, b.apellido2)) < 0;
    });
    ListaColegiados lista;
    for (const NombreColegiado& c : colegiados)
        lista.nombres << nombreCompleto(c);
    const auto principal =
        std::find_if(colegiados.begin(), colegiados.end(), [](const auto& c) { return c.principal; });
    if (principal != colegiados.end())
        lista.porDefecto = static_cast<int>(principal - colegiados.begin());
    if (colegiados.size() > 1)
        lista.nombres << todosLosColegiados;
    return lista;
}

namespace {

bool delColegiado(const QString& colNombre, const QString& colegiado)
{
    // Compared as views: a year's rows are looked through at each choice, and trimming a copy would make one.
    return colegiado == todosLosColegiados ||
           QStringView(colNombre).trimmed() == QStringView(colegiado).trimmed();
}

} // namespace

ColegiadoElegido::ColegiadoElegido(const QString& colegiado)
    : colegiado_(colegiado), todos_(colegiado == todosLosColegiados)
{}

bool ColegiadoElegido::comparar(const TextoRepetido& colNombre)
{
    const bool suyo = delColegiado(colNombre, colegiado_);
    // A practice has a few members; a year of many others, written by hand, is only compared afresh.
    if (vistos_.size() < 16)
        vistos_.emplace_back(&colNombre.texto(), suyo);
    return suyo;
}

FiltroLibro::FiltroLibro(const QString& colegiado, const QString& tipo)
    : colegiado_(colegiado), todos_(tipo == u"3"), tipo_(tipo)
{}

bool enLibro(const FilaLibro& f, const QString& colegiado, const QString& tipo)
{
    return FiltroLibro(colegiado, tipo)(f);
}

namespace {

/// The converted shares of the amounts of row after row, as parteConvertida gives them. A year's rows are
/// mostly in one currency, wholly one member's: the rate is looked up once per run of a currency, and a share
/// that needs no conversion is worked out without divisions.
class Partes {
public:
    Partes(const std::vector<Divisa>& monedas, Decimal tasaElegida)
        : monedas_(monedas), tasaElegida_(tasaElegida), elegida_(tasa(tasaElegida))
    {}

    /// The row whose amounts come next.
    void fila(const QString& moneda, Decimal porcentaje)
    {
        // Held texts are the same copy when equal: a run of one currency is told at its address.
        if (moneda_ != &moneda && (!moneda_ || *moneda_ != moneda)) {
            r_ = tasaDeFila(moneda);
            moneda_ = &moneda;
        }
        porcentaje_ = porcentaje;
        if (tasa(r_) != elegida_)
            forma_ = Forma::Convertida;
        else if (porcentaje == cien)
            forma_ = Forma::Entera; // a member who holds the whole commission has the whole amount
        else {
            forma_ = Forma::Parte;
            // A hundredth is exact, so this is the share that parteConvertida gives.
            if (porcentaje != porcentajeFactor_) {
                porcentajeFactor_ = porcentaje;
                factor_ = porcentaje * centesima();
            }
        }
    }

    Decimal de(Decimal importe) const
    {
        switch (forma_) {
        case Forma::Entera: return importe.rounded(2);
        case Forma::Parte: return (importe * factor_).rounded(2);
        case Forma::Convertida: break;
        }
        return parteConvertida(importe, r_, tasaElegida_, porcentaje_);
    }

private:
    enum class Forma { Entera, Parte, Convertida };

    /// The rate of a row's currency. Rows hold each currency's name once, so the few met are kept by address,
    /// and a year that alternates between them looks each up once.
    Decimal tasaDeFila(const QString& moneda)
    {
        for (const auto& [nombre, tasaGuardada] : tasas_)
            if (nombre == &moneda)
                return tasaGuardada;
        const Decimal r = tasaDe(monedas_, moneda);
        if (tasas_.size() < 8)
            tasas_.emplace_back(&moneda, r);
        return r;
    }

    static Decimal centesima()
    {
        static const Decimal valor = *Decimal::parse(std::string_view("0.01"));
        return valor;
    }
    inline static const Decimal cien{100};

    const std::vector<Divisa>& monedas_;
    const Decimal tasaElegida_;
    const Decimal elegida_;
    const QString* moneda_ = nullptr;
    std::vector<std::pair<const QString*, Decimal>> tasas_;
    Decimal r_;
    Decimal porcentaje_;
    Decimal porcentajeFactor_{100};
    Decimal factor_{1};
    Forma forma_ = Forma::Entera;
};

} // namespace

TotalesLibro totalesLibro(const std::vector<FilaLibro>& filas, const std::vector<int>& mostradas,
                          const std::vector<Divisa>& monedas, Decimal tasaElegida)
{
    Decimal base, subtotal, total;
    Partes partes(monedas, tasaElegida);
    for (const int i : mostradas) {
        const FilaLibro& f = filas[i];
        partes.fila(f.moneda, f.porc_par);
        base += partes.de(f.base);
        subtotal += partes.de(f.subtotal);
        total += partes.de(f.total);
    }
    return {base, subtotal - base, subtotal - total, total};
}

TotalesLibro totalesLibro(const std::vector<FilaLibro>& filas, const std::vector<Divisa>& monedas,
                          Decimal tasaElegida)
{
    return totalesLibro(filas, todasLasFilas(filas), monedas, tasaElegida);
}

SumasPorTipo::SumasPorTipo(const std::vector<FilaLibro>& filas, const QString& colegiado,
                           const std::vector<Divisa>& monedas, Decimal tasaElegida)
{
    ColegiadoElegido delColegiado(colegiado);
    const TextoRepetido propuesta("1");
    const TextoRepetido factura("2");
    Partes partes(monedas, tasaElegida);
    for (const FilaLibro& f : filas) {
        if (!delColegiado(f.col_nombre))
            continue;
        Sumas& sumas = f.tipo == propuesta ? propuestas_ : f.tipo == factura ? facturas_ : otras_;
        partes.fila(f.moneda, f.porc_par);
        sumas.base += partes.de(f.base);
        sumas.subtotal += partes.de(f.subtotal);
        sumas.total += partes.de(f.total);
    }
}

TotalesLibro SumasPorTipo::totales(const QString& tipo) const
{
    Sumas s;
    if (tipo == u"1")
        s = propuestas_;
    else if (tipo == u"2")
        s = facturas_;
    else if (tipo == u"3")
        s = {propuestas_.base + facturas_.base + otras_.base,
             propuestas_.subtotal + facturas_.subtotal + otras_.subtotal,
             propuestas_.total + facturas_.total + otras_.total};
    return {s.base, s.subtotal - s.base, s.subtotal - s.total, s.total};
}

std::vector<EntradaCobro> entradasCobro(const std::vector<CuentaBanco>& bancos)
{
    std::vector<EntradaCobro> entradas{{EntradaCobro::Clase::Transferencia, "TODAS LAS ENTIDADES", ""},
                                       {EntradaCobro::Clase::Efectivo, "En efectivo (Cheque)", ""},
                                       {EntradaCobro::Clase::SinAsignar, "Sin asignar forma de pago", ""},
                                       {EntradaCobro::Clase::Todas, "Todas las facturas emitidas", ""}};
    std::vector<CuentaBanco> ordenados = bancos;
    std::stable_sort(ordenados.begin(), ordenados.end(),
                     [](const auto& a, const auto& b) { return compareSpanish(a.entidad, b.entidad) < 0; });
    for (const CuentaBanco& b : ordenados)
        entradas.push_back({EntradaCobro::Clase::Cuenta, b.entidad, b.cuenta});
    return entradas;
}

QString textoEntrada(const EntradaCobro& e)
{
    return e.entidad;
}

namespace {

/// Two values of a fixed-width text field, as the field holds them: padded with blanks to its width, so that
/// blanks after the text make no difference while every other character, and its case, does.
bool igualesAlAncho(const QString& a, const QString& b)
{
    const auto sinBlancosFinales = [](const QString& texto) {
        qsizetype fin = texto.size();
        while (fin > 0 && texto.at(fin - 1) == u' ')
            --fin;
        return QStringView(texto).left(fin);
    };
    return sinBlancosFinales(a) == sinBlancosFinales(b);
}

} // namespace

FiltroIngresos::FiltroIngresos(const QString& colegiado, const EntradaCobro& entrada)
    : colegiado_(colegiado), entrada_(entrada)
{}

bool FiltroIngresos::operator()(const FilaLibro& f)
{
    if (!colegiado_(f.col_nombre))
        return false;
    const EntradaCobro& e = entrada_;
    switch (e.clase) {
    case EntradaCobro::Clase::Transferencia: return f.cobro == 2;
    case EntradaCobro::Clase::Efectivo: return f.cobro == 1;
    case EntradaCobro::Clase::SinAsignar: return f.cobro == 0;
    case EntradaCobro::Clase::Todas: return true;
    case EntradaCobro::Clase::Cuenta:
        return igualesAlAncho(f.banco, e.entidad) && igualesAlAncho(f.cc_banco, e.cuenta);
    }
    return false;
}

bool enIngresos(const FilaLibro& f, const QString& colegiado, const EntradaCobro& e)
{
    return FiltroIngresos(colegiado, e)(f);
}

QString entidadFinanciera(const FilaLibro& f)
{
    return f.cobro > 0 ? f.banco.texto() : QString();
}

Decimal totalIngresos(const std::vector<FilaLibro>& filas, const std::vector<int>& mostradas,
                      const std::vector<Divisa>& monedas, Decimal tasaElegida)
{
    Decimal total;
    Partes partes(monedas, tasaElegida);
    for (const int i : mostradas) {
        partes.fila(filas[i].moneda, filas[i].porc_par);
        total += partes.de(filas[i].total);
    }
    return total;
}

Decimal totalIngresos(const std::vector<FilaLibro>& filas, const std::vector<Divisa>& monedas,
                      Decimal tasaElegida)
{
    return totalIngresos(filas, todasLasFilas(filas), monedas, tasaElegida);
}

bool enHistorial(const FilaHistorial& f, const QString& colegiado)
{
    return delColegiado(f.col_nombre, colegiado);
}

TotalesHistorial totalesHistorial(const std::vector<FilaHistorial>& filas, const std::vector<int>& mostradas,
                                  const std::vector<Divisa>& monedas, Decimal tasaElegida)
{
    TotalesHistorial t;
    Partes partes(monedas, tasaElegida);
    for (const int i : mostradas) {
        const FilaHistorial& f = filas[i];
        partes.fila(f.moneda, f.porc_par);
        t.honorarios += partes.de(f.honorarios);
        t.desplazam += partes.de(f.desplazam);
        t.cuota_i_p += partes.de(f.cuota_i_p);
        t.cuota_vis += partes.de(f.cuota_vis);
        t.cuota_src += partes.de(f.cuota_src);
    }
    return t;
}

TotalesHistorial totalesHistorial(const std::vector<FilaHistorial>& filas, const std::vector<Divisa>& monedas,
                                  Decimal tasaElegida)
{
    return totalesHistorial(filas, todasLasFilas(filas), monedas, tasaElegida);
}

SumasHistorial::SumasHistorial(const std::vector<FilaHistorial>& filas, const std::vector<Divisa>& monedas,
                               Decimal tasaElegida)
{
    Partes partes(monedas, tasaElegida);
    TotalesHistorial* t = nullptr;
    const QString* nombre = nullptr;
    for (const FilaHistorial& f : filas) {
        // A held name is one shared copy: rows come in runs of a name, found again by its address.
        if (&f.col_nombre.texto() != nombre) {
            nombre = &f.col_nombre.texto();
            const auto suyo =
                std::ranges::find_if(porNombre_, [&](const auto& p) { return p.first == f.col_nombre; });
            t = &(suyo != porNombre_.end() ? suyo->second
                                           : porNombre_.emplace_back(f.col_nombre, TotalesHistorial{}).second);
        }
        partes.fila(f.moneda, f.porc_par);
        t->honorarios += partes.de(f.honorarios);
        t->desplazam += partes.de(f.desplazam);
        t->cuota_i_p += partes.de(f.cuota_i_p);
        t->cuota_vis += partes.de(f.cuota_vis);
        t->cuota_src += partes.de(f.cuota_src);
    }
}

TotalesHistorial SumasHistorial::totales(const QString& colegiado) const
{
    ColegiadoElegido delColegiado(colegiado);
    TotalesHistorial suma;
    for (const auto& [nombre, t] : porNombre_)
        if (delColegiado(nombre)) {
            suma.honorarios += t.honorarios;
            suma.desplazam += t.desplazam;
            suma.cuota_i_p += t.cuota_i_p;
            suma.cuota_vis += t.cuota_vis;
            suma.cuota_src += t.cuota_src;
        }
    return suma;
}

std::optional<int> anioDelEncargo(Database& db, const QString& codigo)
{
    // Only its date is read, not the whole commission.
    std::optional<int> anio;
    db.visit("SELECT fecha FROM encargos WHERE codigo = ? LIMIT 1", {codigo}, [&](const Statement& r) {
        const std::string_view texto = r.utf8(0);
        if (const Date fecha = Date::fromIso(QString::fromUtf8(texto.data(), qsizetype(texto.size())));
            !fecha.isEmpty())
            anio = fecha.year();
    });
    return anio;
}

QString codigoHistorial(const QString& texto)
{
    return texto.trimmed().rightJustified(5, '0');
}

QString mascaraTotal(int decimales)
{
    return decimales > 0 ? "99,999,999,999." + QString(decimales, '9') : QString("99,999,999,999");
}

} // namespace tavorix
