local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t2.jpg","chara/qk_01c_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('だが、そういうところは嫌いではない。');","KWA();","NAM('$OWNER');","NAR('夕日を背にしたカルヴォルンさんの表情は、\nよく見えなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……今、なんて言いました？');","KWA();","NAM('カルヴォルン');","MES('二度は言わん。');","KWA();","EEN('label11');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
