local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s012_t5.jpg","chara/qk_05ea_up.png","chara/qk_05_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('俺は、行かなかった。');","KWA();","NAM('榊');","MES('道の前で、足が止まったんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうして……榊さんも、帰るって……。');","KWA();","NAM('榊');","MES('十年、この世で生きてしまったからかな。');","KWA();","EEN('label2');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
