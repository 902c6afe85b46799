local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f20_sup.png"],"sounds":["sound/qk_03_1010_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('起きないなら……こうしちゃうよ？');","KWA();","NAM('$OWNER');","NAR('返事を待たずに、僕は$FIRSTNAMEの額に、軽く\n口づけを落とした。');","KWA();","STO('0');","EEN('label14');"] ]]
function story_3300200010003()
	setupResource(a)
	startScript(b)
end
story_3300200010003()
