local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s002_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('編集長の席に、見慣れない男が座っているら\nしい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見慣れない、男の人……？');","KWA();","NAM('榊');","MES('嫌な予感がする。君の知っている顔かもしれ\nないよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もしかして……)');","KWA();","EEN('label14');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
