local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('バンッ、と大きな音を立てて、部屋のドアが\n勢いよく開け放たれた。');","KWA();","NAM('カルヴォルン');","MES('いつまで寝ている！\u3000起きろ、$FIRSTNAME！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ひゃあっ！？');","KWA();","EEN('label6');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
