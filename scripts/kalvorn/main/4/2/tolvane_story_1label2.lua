local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('書き上がったか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん！\u3000いつからそこに……。');","KWA();","NAM('カルヴォルン');","MES('先ほどからだ。お前が唸ったり、天井を仰い\nだりするのを見ておった。');","KWA();","NAM('カルヴォルン');","MES('下へ来い、$FIRSTNAME。読んでやる。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
