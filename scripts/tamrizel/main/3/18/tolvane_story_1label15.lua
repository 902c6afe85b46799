local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":["sound/qk_04_03_05.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('それが、今の私にできる、ただ一つの忠義で\nす。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんが、まっすぐに私を見た。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。お願いします。');","KWA();","NAM('$OWNER');","NAR('答えた声が、わずかに震えた。');","KWA();","STO('0');","EEN('label16');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
