local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('オルラヴィンは、夜明け前に出かけてゆきま\nした。');","KWA();","NAM('タムリゼル');","MES('事務所の仕事とやらで、遠くまで行くそうで\nす。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(事務所のお仕事……。あの人も、この時代\nで新しい一歩を踏み出したんだ)');","KWA();","EEN('label3');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
