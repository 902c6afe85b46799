local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_man_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('男性社員');","MES('ああ、見ちまったか。編集長がな、今朝お前\nの担当を振り直したんだ。');","KWA();","NAM('男性社員');","MES('城跡の連載も、俺に回ってきた。悪いな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな……あの連載のために、資料を集めて\nきたのに。');","KWA();","NAM('男性社員');","MES('それと、来週までに新しい企画を一本出せっ\nてさ。');","KWA();","NAM('男性社員');","MES('通らなかったら、営業部に戻ってもらうって\n言ってたぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(営業部に、戻る……)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
