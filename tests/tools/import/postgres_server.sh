#!/bin/sh
# A private PostgreSQL server for the tests of the import from a database,
# on a free port of 127.0.0.1, in a directory of its own. The server
# refuses to run as root, so its files belong to the postgres user and it
# is started as that user.
#
#   postgres_server.sh start DIR SQL   create the cluster in DIR, start it, create the
#                                      role "fielddef" (password in DIR/password) and the
#                                      database "fielddef" from SQL, and a table public.locked
#                                      that role may not read; DIR/port holds the port
#   postgres_server.sh stop DIR        stop the server and remove DIR
set -e
command=$1
dir=$2

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ ! -x "$bin/pg_ctl" ]; then
  echo "PostgreSQL is missing: run scripts/setup.sh (package postgresql)" >&2
  exit 1
fi
as_postgres() { runuser -u postgres -- "$@"; }

case "$command" in
  start)
    sql=$3
    if [ -f "$dir/data/postmaster.pid" ]; then
      as_postgres "$bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
    fi
    rm -rf "$dir"
    mkdir -p "$dir"
    chown postgres "$dir"
    echo "fielddef-Secret-$$" >"$dir/password"
    as_postgres "$bin/initdb" -D "$dir/data" -U postgres --auth-local=trust --auth-host=scram-sha-256 \
      -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; exit 1; }
    # A port another server holds makes the start fail: the next is tried.
    port=$(( 20000 + $$ % 20000 ))
    started=""
    for attempt in 1 2 3 4 5 6 7 8 9 10; do
      if as_postgres "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
           -o "-p $port -k $dir -c listen_addresses=127.0.0.1" start >/dev/null 2>&1; then
        started=yes
        break
      fi
      port=$(( port + 1 ))
    done
    if [ -z "$started" ]; then
      cat "$dir/server.log" >&2
      echo "the PostgreSQL server could not be started on any port" >&2
      exit 1
    fi
    echo "$port" >"$dir/port"
    psql() { as_postgres "$bin/psql" -X -q -v ON_ERROR_STOP=1 -h "$dir" -p "$port" -U postgres "$@"; }
    psql -d postgres -c "CREATE ROLE fielddef LOGIN PASSWORD '$(cat "$dir/password")'"
    psql -d postgres -c "CREATE DATABASE fielddef OWNER fielddef ENCODING 'UTF8'"
    # The tables belong to the role the tests log on as.
    runuser -u postgres -- env PGPASSWORD="$(cat "$dir/password")" "$bin/psql" -X -q -v ON_ERROR_STOP=1 \
      -h 127.0.0.1 -p "$port" -U fielddef -d fielddef -f - <"$sql"
    # A table the role sees in the catalog but may not read.
    psql -d fielddef -c "CREATE TABLE public.locked (secret integer)"
    echo "PostgreSQL started on 127.0.0.1:$port"
    ;;
  stop)
    if [ -f "$dir/data/postmaster.pid" ]; then
      as_postgres "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null
    fi
    rm -rf "$dir"
    echo "PostgreSQL stopped"
    ;;
  *)
    echo "usage: postgres_server.sh start DIR SQL | stop DIR" >&2
    exit 64
    ;;
esac
