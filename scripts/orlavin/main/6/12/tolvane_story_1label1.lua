local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……以上が、帰る道のすべてです。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんの説明が終わると、居間に長\nい沈黙が落ちた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(次の嵐が来たら、あの人は……)');","KWA();","EEN('label2');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
