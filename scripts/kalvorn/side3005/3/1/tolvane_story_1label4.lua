local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('今宵は、ほかの者は来ぬ。俺が、台所に近づ\nくなと言いつけておいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それって……今夜は、二人きりってこと？)');","KWA();","EEN('label5');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()
