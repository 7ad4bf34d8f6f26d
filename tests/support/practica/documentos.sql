-- Documents of a commission, for the templates that print them; loaded by the tests that need them.
-- Two documents of the commission in Béjar: an act of reception and a request for the order book.
INSERT INTO documen (cod_expte, cod_hoja, tipo, concepto, colegio, localidad, denomina, construc, fecha, fecha_fo,
                     fecha_do, autoridad, tratam_aut, institucio, tratam_ins, fecha_arq, sl_fecha, sl_col, sl_ncol,
                     sl_licenc, sl_lic_exp, sl_cod_apa, sr_pem, notas, fl_pem, fo_tipo_ob, fo_ejec, fo_porc) VALUES
    ('00002', '00001', '25', 'Acta de recepción de edificio terminado', 37, 'BÉJAR', 'Reforma de cubierta en Béjar',
     'Cubiertas Candelario, S.L.', '2024-03-01', '2024-02-26', '2024-02-29', 'Alcalde-Presidente', 'Ilmo. Sr.',
     'Ayuntamiento', 'Excmo.', '2024-03-01', '2024-02-29', 'Begoña Núñez Arroyo', 1204, '2024-02-01', '118/2024',
     '00001', 38000,
     '[#RECEPCIÓN DE LA OBRA CON RESERVA]' || char(10) || '- Que recibe la obra sin reservas.', 0, 3, 1, 100),
    ('00002', '00002', '10', 'Solicitud de libro de órdenes', 37, 'BÉJAR', 'Reforma de cubierta en Béjar',
     'Cubiertas Candelario, S.L.', '2024-02-29', '2024-02-29', '2024-02-29', 'Alcalde-Presidente', 'Ilmo. Sr.',
     'Ayuntamiento', 'Excmo.', '2024-02-29', '2024-02-29', 'Begoña Núñez Arroyo', 1204, '2024-02-01', '118/2024',
     '00001', 38000, '', 0, 3, 1, 100);

-- A certificate of the same commission.
INSERT INTO certific (cod_certif, cod_expte, cod_prom, tipo, asunto, contenido, efecto, localidad, fecha) VALUES
    ('00001', '00002', '*', 1, 'Estado de la cubierta',
     'Que, girada visita de inspección a la cubierta del edificio, ésta se encuentra en buen estado de conservación y no presenta riesgo para sus ocupantes.',
     'de su presentación ante la compañía aseguradora', 'BÉJAR', '2024-03-05');

-- The end-of-works statistics sheet of the same commission.
INSERT INTO final_ob (cod_expte, cod_prom, expte_col, colegio, cod_muni, fecha_f_o, mes_term, ano_term, ejecucion,
                      num_edif, num_vivie, num_vpo, sup_total, s_vivien, s_otros_u, promotor, liquidacio, valor_liq,
                      moneda, tipo_ob, legalizado) VALUES
    ('00002', '*', '', 37, 46, '2024-02-26', 2, 24, 1, 1, 1, 0, 120, 120, 0, 1, 38.0, 38000, 'Euro', 3, 0);

-- A presentation sheet of the same commission, handing in its end-of-works documents.
INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo, colegio, cobro_col, a_nota, f_minuta, feficha,
                      feejemplar, feacta, feotros, feotrostxt) VALUES
    ('00001', '00002', '2024-03-06', 'Hoja de presentación. Documentación de fin de obra', 'J', 37, 1, 1, 1, 1, 3, 1,
     1, 'Planos de estado final');

-- The study of the same commission's project.
INSERT INTO estudio (cod_expte, cod_prom, fecha, tipo, denomina, construc, enc_antes, sol_calle, sol_acera, sol_confor,
                     pro_geoten, pro_est_in, ser_aguasi, ser_elecsi, ser_acceno, ser_acce_p, ed_hormig, ed_probeta,
                     ed_n_prob, cons_repl, cons_cub, observacio) VALUES
    ('00002', '*', '2024-02-05', 1, 'Reforma de cubierta en Béjar', 'Cubiertas Candelario, S.L.', 1, 8.5, 1.5, 1, 0,
     'EHE-08', 1, 1, 1, 'Acceso por la calle trasera en horario de mañana', 1, 1, 6, 1, 1,
     'La cubierta existente se desmontará por paños, protegiendo el interior de la vivienda.');
