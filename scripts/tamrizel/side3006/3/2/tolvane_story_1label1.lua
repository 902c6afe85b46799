local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('この刷毛をお持ちなさい。');","KWA();","NAM('タムリゼル');","MES('毛の流れに沿って、首から背へと、ゆっくり\n動かすのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('こう、ですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('思っていたより、お馬さんの毛って硬いんで\nすね。');","KWA();","NAM('タムリゼル');","MES('力は要りません。撫でてやるように、そっと\n優しく。');","KWA();","EEN('label2');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()
