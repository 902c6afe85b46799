local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('……おはよう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長……！\u3000戻ってこられたんだ。セス\nマイアさん、約束を守ってくれたんだ)');","KWA();","NAM('$OWNER');","NAR('編集長はそれだけ言うと、何事もなかったよ\nうに書類へ目を戻した。');","KWA();","EEN('label10');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
