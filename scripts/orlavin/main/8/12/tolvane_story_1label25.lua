local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct92.jpg","chara/qk_03ac_sup.png","chara/qk_03_f2a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('見てごらん。ここが、僕の故郷だよ。');","KWA();","NAM('$OWNER');","NAR('丘の下には、雨上がりの城下町が広がってい\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きれい……。');","KWA();","EEN('label26');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
