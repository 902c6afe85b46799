local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_03ca_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('さあ、上がって。外は寒かっただろう？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。……あの、お弁当、すごくおいしかっ\nたです。');","KWA();","NAM('$OWNER');","NAR('そう伝えると、オルラヴィンさんの顔がぱっ\nと明るくなった。');","KWA();","NAM('オルラヴィン');","MES('よかった。明日は、もっとおいしいのを作る\nね。');","KWA();","EEN('label2');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
