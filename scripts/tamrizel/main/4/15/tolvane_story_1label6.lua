local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('門を出ると、朝の光がまぶしかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いつも、待っててくれたんですね。');","KWA();","NAM('$OWNER');","NAR('隣を歩くタムリゼルさんは、しばらく前を向\nいたまま黙っていた。');","KWA();","EEN('label7');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
