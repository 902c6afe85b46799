local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('家電売り場へ向かうはずが、カルヴォルンさ\nんは婦人服の売り場をずんずん進んでいく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん、家電はこの階じゃないで\nすよ？');","KWA();","EEN('label2');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
