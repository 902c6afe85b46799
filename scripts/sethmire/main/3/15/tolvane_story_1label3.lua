local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_02ba_sup.png","chara/qk_02_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おい、大丈夫か！？\u3000今の、なんだ……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんも、感じたんですか？');","KWA();","EEN('label4');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
