local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('そして、気づいたのです。私が揺らぐのは決\nまって、あなたが揺らぐ時だと。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私と、同じ時に……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ただの偶然とは思えない。でも、どうして\n私たちが)');","KWA();","EEN('label6');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()
