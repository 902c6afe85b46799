local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('さあ、乾杯しよう。今夜は僕らのおごりだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(おごりって、このお料理、もしかして皆さ\nんが作ったのかな)');","KWA();","NAM('$OWNER');","NAR('並んだごちそうは、どれも駅前の総菜屋さん\nの包み紙に載っていた。');","KWA();","EEN('label7');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
