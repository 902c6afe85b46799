local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s013_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('$LASTNAMEさん。俺もね、あの城の人間なんだ\nよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、榊さんは十年もこっちで暮らしてきた\nのに……。');","KWA();","NAM('榊');","MES('十年いても、俺はあの方々の軍師のままだっ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんなの、寂しすぎる)');","KWA();","EEN('label4');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
