local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f20c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あなたは、今日も逃げなかった。自ら手を挙\nげ、望むものを取りに行った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、だめだったんです。');","KWA();","NAM('$OWNER');","NAR('声が震えて、鞍をつかむ指に力がこもった。');","KWA();","NAM('タムリゼル');","MES('だめだったのではありません。まだ、終わっ\nておらぬだけです。');","KWA();","EEN('label5');"] ]]
function story_1100040025()
	setupResource(a)
	startScript(b)
end
story_1100040025()
