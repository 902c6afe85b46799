local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s013_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('え……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(辞める……？)');","KWA();","NAM('榊');","MES('カルヴォルン殿たちと一緒に、帰ることにし\nた。');","KWA();","EEN('label3');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
