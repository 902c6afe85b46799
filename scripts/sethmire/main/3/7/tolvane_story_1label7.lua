local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('朝ごはんも食べずに、こんなところにいたん\nですね。');","KWA();","NAM('$OWNER');","NAR('翌朝。近所の神社の境内で、大きな木の根元\nに座り込むセスマイアさんを見つけた。');","KWA();","NAM('$OWNER');","NAR('家では今ごろ、榊さんが鋏を手に待ちかまえ\nているはずだ。');","KWA();","EEN('label8');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
