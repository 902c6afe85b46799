local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('記事のアンケート結果が、今日出るんです。\nそれで、なかなか眠れなくて。');","KWA();","NAM('タムリゼル');","MES('案ずることはありません。あなたの書いたも\nのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ありがとうございます。');","KWA();","EEN('label9');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()
