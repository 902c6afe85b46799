local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s013_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('君には、誰よりも先に話しておこうと思って\nたんだ。');","KWA();","NAM('$OWNER');","NAR('榊さんは段ボール箱に手を置いて、少しだけ\n笑った。');","KWA();","NAM('榊');","MES('俺、今週いっぱいで会社を辞めるんだ。');","KWA();","EEN('label2');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
