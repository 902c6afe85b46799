local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('……やっぱりか。');","KWA();","NAM('榊');","MES('俺の周りでも、今朝から同じことが起きてる\nんだ。');","KWA();","NAM('榊');","MES('街の看板も電車の案内も、全部英語に変わっ\nてた。');","KWA();","NAM('榊');","MES('$LASTNAMEさん、驚かないで聞いてほしい。');","KWA();","NAM('榊');","MES('たぶん、変わったのは世界のほうだ。');","KWA();","EEN('NULL');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
