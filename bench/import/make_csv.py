# A CSV file of about SIZE megabytes (10^6 bytes) as a US spreadsheet or a
# database export writes it: a whole number, an amount, a date, a name, a
# truth value and a number beyond long, every row its own.
#   python3 make_csv.py SIZE FILE.csv
import sys

size = int(sys.argv[1]) * 1000 * 1000
with open(sys.argv[2], "w", encoding="utf-8", newline="") as out:
    out.write("Id,Amount,Ordered,Customer,Paid,Account\r\n")
    written, row = 0, 0
    while written < size:
        rows = []
        for _ in range(10000):
            row += 1
            rows.append(f"{row},{row % 100000}.{row % 90 + 10},2024-{row % 12 + 1:02}-{row % 28 + 1:02},"
                        f"Customer {row % 977},{'true' if row % 2 else 'false'},{3000000000 + row % 1000000}\r\n")
        block = "".join(rows)
        out.write(block)
        written += len(block)
