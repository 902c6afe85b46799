local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s139_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('白玉粉は、こっちの棚だね。上新粉は……ほ\nら、あった。');","KWA();","NAM('$OWNER');","NAR('よそゆきの服のオルラヴィンさんは、かごを\n手に、慣れた様子で棚の間を進んでいく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、すっかりお店に詳しいで\nすね。');","KWA();","EEN('label3');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
