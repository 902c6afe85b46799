local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s143_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('曲が終わって、ヘッドホンの中が、ぷつりと\n静かになった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(終わっちゃった)');","KWA();","NAM('$OWNER');","NAR('隣を見ると、セスマイアさんは片耳を押さえ\nたまま黙っていた。');","KWA();","EEN('label21');"] ]]
function story_3300400010002()
	setupResource(a)
	startScript(b)
end
story_3300400010002()
