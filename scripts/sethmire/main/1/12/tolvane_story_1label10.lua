local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……あれ？\u3000届かねえぞ。あいつ、箱のどこ\nに隠れやがった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、それはテレビです！\u3000早く\n刀をしまってください！');","KWA();","NAM('$OWNER');","NAR('慌てて腕にしがみつくと、セスマイアさんは\nきょとんとした顔で私を見下ろした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('画面の中の人は、そこにいないんですから。');","KWA();","EEN('label11');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
