local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('あれは本当なんだ。密かに君を想っていたの\nは、僕だよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、私たち……。');","KWA();","NAM('$OWNER');","NAR('あの人の手が、そっと私の頬に添えられた。');","KWA();","NAM('オルラヴィン');","MES('うん。同じ気持ちだったんだね。');","KWA();","EEN('label10');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
