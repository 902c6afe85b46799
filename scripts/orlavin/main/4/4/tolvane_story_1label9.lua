local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f8c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('玄関を出ると、タムリゼルさんが門の前まで\n見送りに出てきてくれた。');","KWA();","NAM('タムリゼル');","MES('今日は寄り道をせず、まっすぐ帰ってきなさ\nい。');","KWA();","EEN('label10');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
