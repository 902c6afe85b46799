local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg","chara/qk_02ca_up.png","chara/qk_02_f10_up.png"],"sounds":["sound/qk_02_06_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('君が教えてくれたんだ。帰る場所があるって\nのが、どんなにありがたいか。');","KWA();","NAM('セスマイア');","MES('向こうの連中にも、帰る場所がある。それを\nあの夜に燃やさせるわけにはいかねえ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……帰る場所を、守りに行くんですね。');","KWA();","NAM('$OWNER');","NAR('雷鳴が、家じゅうの窓を震わせた。');","KWA();","STO('0');","EEN('label7');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
