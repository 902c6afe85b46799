local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04ea_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('榊から、これを借り受けました。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんが卓の上に置いたのは、あの\n歴史の教科書だった。');","KWA();","EEN('label2');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
