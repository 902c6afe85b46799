local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct01.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんと、榊さん。遠い時代か\nら来た二人)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの言い伝えの向こうには、私の知らない\nことがまだたくさんある)');","KWA();","NAM('$OWNER');","NAR('窓の外を、夜の町並みが次々と過ぎていく。');","KWA();","NAM('$OWNER');","NAR('隣に座る人の気配を感じながら、私はそっと\n考えていた。');","KWA();","NAM('$OWNER');","NAR('この不思議な日々が、これからどこへ向かっ\nていくのかを。');","KWA();","FOU('0','0','0');","EEN('label17');"] ]]
function story_1100020024()
	setupResource(a)
	startScript(b)
end
story_1100020024()
