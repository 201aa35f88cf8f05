# Inclusive instructions and calls of the functions whose names match
# `muster` (awk -v muster=...), summed from the call records of a callgrind
# profile (names are numbered once). Prints "instructions calls".
match($0, /^c?fn=\([0-9]+\)/) {
    id = substr($0, index($0, "(") + 1, index($0, ")") - index($0, "(") - 1)
    rest = substr($0, index($0, ")") + 2)
    if (rest != "") name[id] = rest
    if ($0 ~ /^cfn=/) ziel = name[id]
    next
}
/^calls=/ { aufruf = 1; split($0, c, /[= ]/); anzahl = c[2]; next }
aufruf { aufruf = 0; if (ziel ~ muster) { s += $2; n += anzahl } }
END { printf "%.0f %.0f\n", s, n }
