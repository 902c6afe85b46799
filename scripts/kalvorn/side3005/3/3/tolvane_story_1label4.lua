local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('どうした、$FIRSTNAME。顔が赤いぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('な、何でもありません！');","KWA();","NAM('カルヴォルン');","MES('湯気にでも当てられたか。');","KWA();","NAM('カルヴォルン');","MES('それとも――俺に当てられたか。');","KWA();","EEN('label5');"] ]]
function story_3300500030003()
	setupResource(a)
	startScript(b)
end
story_3300500030003()
