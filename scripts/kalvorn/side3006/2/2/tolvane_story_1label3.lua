local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s004_t2.jpg","chara/qk_01c_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('それに、今日のお前は主であろう。主は、手\nぶらで歩くものだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……じゃあ、お言葉に甘えます。');","KWA();","EEN('label4');"] ]]
function story_3300600020002()
	setupResource(a)
	startScript(b)
end
story_3300600020002()
