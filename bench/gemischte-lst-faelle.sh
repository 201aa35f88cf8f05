#!/usr/bin/env bash
# Writes N varied wage-tax cases as JSON Lines for `brenvik-cli lst --batch`:
# every year 2000 to 2024, months, modules by name, every pay period and tax
# class, most inputs, ids of every kind, a few bad lines and extreme amounts.
# The same N and SEED give the same file.
#   bench/gemischte-lst-faelle.sh [N] [SEED] > cases.jsonl
set -euo pipefail
n=${1:-100000}
seed=${2:-4711}
awk -v n="$n" -v seed="$seed" '
function zufall(m) { x = (x * 16807) % 2147483647; return x % m }
function ja(p) { return zufall(1000) < p * 1000 }
function feld(name, wert) { s = s sprintf("%s\"%s\"%s%s", (s == "" ? "" : trenner), name, doppel, wert) }
function betrag(jahreswert) { return int(jahreswert / teiler[lzz]) }
BEGIN {
    x = seed; teiler[1] = 1; teiler[2] = 12; teiler[3] = 360 / 7; teiler[4] = 360
    split("LStPap15_Dez LStPap09_vorKon2 LStPap23 LStPap05 LStPap24 LStPap10", module, " ")
    split("\"1.70\" 0.9 \"1.3\" 2.5 0 \"0.00\" 1.1 \"2.45\"", kvz, " ")
    split("0 0.5 1 \"1.5\" 2 3 \"0.0\" 4.5", zkf, " ")
    split("\"0.875\" 0.5 \"0.999\" 1 \"1.000\" 0.1", faktor, " ")
    split("\"FOO\":1|\"STKL\":7|\"RE4\":-1|\"RE4\":1.5|\"KVZ\":\"1,7\"|\"KVZ\":1e2|\"RE4\":[1]|\"ZKF\":0.3|\"R\":true|\"LSTLZZ\":5|\"F\":1.5|\"PVA\":5|\"RE4\":2147483648|\"KVZ\":\"abc\"|\"RE4\":null|\"RE4\":{\"a\":1}", fehler, "|")
    nfehler = 16
    for (i = 0; i < n; i++) {
        s = ""
        trenner = ja(0.5) ? ", " : ","
        doppel = ja(0.5) ? ": " : ":"
        art = zufall(10)
        if (art < 6) feld("id", i)
        else if (art < 8) feld("id", sprintf("\"f%d\"", i))
        else if (art == 8 && ja(0.3)) feld("id", sprintf("\"a\\u00e9\\\"%d\"", i))
        jahr = 2000 + zufall(25)
        if (ja(0.05)) {
            feld("modul", "\"" module[1 + zufall(6)] "\"")
            if (ja(0.5)) feld("jahr", jahr)
        } else {
            feld("jahr", ja(0.1) ? "\"" jahr "\"" : jahr)
        }
        if (ja(0.5)) feld("monat", zufall(13))
        lzz = 1 + zufall(4)
        feld("LZZ", lzz)
        feld("STKL", ja(0.03) ? 0 : 1 + zufall(6))
        grob = zufall(10)
        jahreslohn = grob < 7 ? zufall(9000000) : (grob < 9 ? zufall(30000000) : zufall(200000000))
        if (ja(0.01)) feld("RE4", 2147483647)
        else if (ja(0.97)) feld("RE4", betrag(jahreslohn))
        if (ja(0.5)) feld("KVZ", kvz[1 + zufall(8)])
        if (ja(0.4)) feld("ZKF", zkf[1 + zufall(8)])
        if (ja(0.4)) feld("R", zufall(2))
        if (ja(0.2)) feld("KRV", zufall(3))
        if (ja(0.2)) { feld("PKV", zufall(3)); feld("PKPV", zufall(120000)) }
        if (ja(0.1)) feld("PVS", 1)
        if (ja(0.2)) feld("PVZ", zufall(2))
        if (ja(0.2)) feld("PVA", zufall(5))
        if (ja(0.1)) { feld("ALTER1", 1); feld("AJAHR", 2000 + zufall(30)) }
        if (ja(0.1)) {
            v = betrag(zufall(4000000)); feld("VBEZ", v)
            if (ja(0.5)) feld("VBEZM", v)
            if (ja(0.3)) feld("VBEZS", zufall(300000))
            if (ja(0.5)) feld("VJAHR", 2000 + zufall(26))
            if (ja(0.5)) feld("ZMVB", zufall(13))
            if (ja(0.3)) feld("JVBEZ", zufall(4000000))
        }
        if (ja(0.25)) {
            feld("SONSTB", zufall(ja(0.9) ? 1000000 : 50000000))
            if (ja(0.6)) feld("JRE4", jahreslohn)
            if (ja(0.1)) feld("VBS", zufall(100000))
            if (ja(0.05)) feld("STERBE", zufall(100000))
            if (ja(0.05)) feld("SONSTENT", zufall(100000))
        }
        if (ja(0.08)) { feld("VMT", zufall(ja(0.9) ? 3000000 : 400000000)); if (ja(0.3)) feld("ENTSCH", zufall(100000)) }
        if (ja(0.05)) feld("VKAPA", zufall(2000000) - 200000)
        if (ja(0.08)) { v = zufall(100000); feld("LZZFREIB", v); feld("WFUNDF", v) }
        if (ja(0.05)) feld("LZZHINZU", zufall(50000))
        if (ja(0.05)) feld("JFREIB", zufall(500000))
        if (ja(0.05)) feld("JHINZU", zufall(500000))
        if (ja(0.03)) feld("JRE4ENT", zufall(100000))
        if (ja(0.03)) feld("HINZUR", zufall(100000))
        if (ja(0.05)) feld("MBV", zufall(200000))
        if (ja(0.05)) { feld("af", 1); feld("F", faktor[1 + zufall(6)]) }
        if (ja(0.05)) feld("PV32b", sprintf("\"%d.%02d\"", zufall(30000), zufall(100)))
        if (jahr <= 2001 && ja(0.3)) {
            feld("RE4_EUR", betrag(zufall(3000000)))
            if (ja(0.3)) feld("VBEZ_EUR", zufall(50000))
            if (ja(0.3)) feld("WFUNDF_EUR", zufall(50000))
            if (ja(0.3)) feld("HINZUR_EUR", zufall(50000))
        }
        if (ja(0.01)) feld("SONSTB", 2147483647)
        if (ja(0.01)) feld("VMT", 2147483647)
        z = zufall(1000)
        if (z < 15) s = s trenner fehler[1 + zufall(nfehler)]
        else if (z < 17) s = s trenner "\"LZZ\":" lzz
        if (z == 20) print "kein json"
        else if (z == 21) print ""
        else if (z == 22) print "{" s "} x"
        else if (z == 23) print "{" s
        else print "{" s "}"
    }
}'
