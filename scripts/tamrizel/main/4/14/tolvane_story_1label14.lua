local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg","chara/qk_04cc_sup.png","chara/qk_04_f4c_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('城で飲んでいた酒は、もっと荒々しい味がい\nたしました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お口に合いませんか？');","KWA();","NAM('$OWNER');","NAR('尋ねると、タムリゼルさんは小さく首を横に\n振った。');","KWA();","NAM('タムリゼル');","MES('いいえ。これはこれで、よいものです。');","KWA();","EEN('label15');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
