local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s003_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('四、五人で……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……カルヴォルンさん、もしかして、食べて\nみたいんですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('少し、休んでいきましょうか。');","KWA();","EEN('label7');"] ]]
function story_3300600010008()
	setupResource(a)
	startScript(b)
end
story_3300600010008()
