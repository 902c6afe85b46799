local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03a_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('きれいな響きだね。君によく似合ってる。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは流れるような仕草で、私\nの手を取った。');","KWA();","EEN('label10');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
