local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('女性社員');","MES('ほら、早く帰ろう。家で誰かが待ってるんで\nしょ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、そんなんじゃ……もう、からかわないで\nください。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
