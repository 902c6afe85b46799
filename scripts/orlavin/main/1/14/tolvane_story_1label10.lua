local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('冷たい箱の中に、色とりどりの食べ物が眠っ\nていたからね。きれいに並べてみたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(冷たい箱って、冷凍庫のこと？\u3000じゃあこ\nれ、全部凍ったままなんじゃ……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、あの、オルラヴィンさん。これって、も\nしかして……。');","KWA();","EEN('label11');"] ]]
function story_1100010014()
	setupResource(a)
	startScript(b)
end
story_1100010014()
