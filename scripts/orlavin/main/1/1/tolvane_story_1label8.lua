local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('うん。君とゆっくり話がしたいんだ。ここは\n少しにぎやかすぎるからね。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは広げていた雑誌を手早く\nそろえると、私の前に立った。');","KWA();","EEN('label9');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
