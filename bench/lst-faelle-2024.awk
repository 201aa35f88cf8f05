# The 2024 cases of the batch benchmarks: n lines of JSON, varied wages,
# periods, tax classes and other payments.
#   awk -v n=100000 -f bench/lst-faelle-2024.awk
BEGIN {
    for (i = 0; i < n; i++) {
        lzz = (i % 2 == 0) ? 2 : 1; m = 80000 + (i * 7919) % 1200000
        re4 = (lzz == 2) ? m : m * 12
        extra = (i % 4 == 0) ? sprintf(", \"JRE4\": %d, \"SONSTB\": %d", m * 12, 50000 + i % 1000) : ""
        printf "{\"id\": %d, \"jahr\": 2024, \"LZZ\": %d, \"STKL\": %d, \"RE4\": %d, \"KVZ\": \"1.70\", \"ZKF\": %s, \"R\": %d%s}\n",
               i, lzz, 1 + i % 6, re4, (i % 3 == 0) ? "0" : "1.5", (i % 4 == 1), extra
    }
}
