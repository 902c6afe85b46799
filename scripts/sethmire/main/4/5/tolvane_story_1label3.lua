local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04ca_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('遅いお目覚めですね。皆、出かけましたよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ……もう、誰もいないんですか？');","KWA();","EEN('label4');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
