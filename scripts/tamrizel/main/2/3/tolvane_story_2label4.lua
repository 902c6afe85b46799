local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('今日もカイシャへ行くのでしょう。また遅れ\nては信を失いますよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ……覚えててくれたんですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('昨日、私が遅刻したこと。');","KWA();","EEN('label5');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
