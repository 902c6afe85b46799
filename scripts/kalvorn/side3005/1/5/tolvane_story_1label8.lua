local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('それは、しくじったものか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。見た目も味も、全然だめで。');","KWA();","NAM('カルヴォルン');","MES('ならば、俺が味を見てやろう。');","KWA();","EEN('NULL');"] ]]
function story_3300500010005()
	setupResource(a)
	startScript(b)
end
story_3300500010005()
