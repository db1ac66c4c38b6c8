# pandas' import of a CSV file: read_csv with its type inference over every
# row; prints the types found.
#   python3 pandas_read.py FILE.csv
import sys

import pandas

frame = pandas.read_csv(sys.argv[1])
print(", ".join(f"{name}: {dtype}" for name, dtype in frame.dtypes.items()))
