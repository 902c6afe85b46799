local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s056_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('帰り道、西の空は、一面の茜色に染まってい\nた。');","KWA();","NAM('$OWNER');","NAR('隣を歩くセスマイアさんは、黙ったまま前を\n見つめている。');","KWA();","NAM('$OWNER');","NAR('夕日に照らされたその横顔は、私の知らない\n人のように見えた。');","KWA();","NAM('$OWNER');","NAR('ストローの先に残っていた最後のしゃぼん玉\nが、音もなくはじけた。');","KWA();","FOU('0','0','0');","EEN('label20');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
