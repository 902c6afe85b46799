local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t3.jpg","chara/qk_01a_up.png","chara/qk_01_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('護衛なんていません。普通の家ですから。');","KWA();","NAM('？？？');","MES('不用心にもほどがある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうして私が叱られてるんだろう……)');","KWA();","EEN('label3');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
