local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg","chara/qk_01c_sup.png","chara/qk_01_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ようやく笑ったな。……それでよい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(かなわないな。こんなふうに、すぐ元気に\nさせられちゃう)');","KWA();","NAM('$OWNER');","NAR('ほっとして見上げると、思っていたより近く\nに顔があった。');","KWA();","EEN('label4');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
