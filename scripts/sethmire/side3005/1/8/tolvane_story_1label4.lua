local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_02e_sup.png","chara/qk_02_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('じっとしてろ。火傷は、すぐに冷やすのがい\nちばんなんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(戦場で覚えたのかな)');","KWA();","EEN('label5');"] ]]
function story_3300500010008()
	setupResource(a)
	startScript(b)
end
story_3300500010008()
