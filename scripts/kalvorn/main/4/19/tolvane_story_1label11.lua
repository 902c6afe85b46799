local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman2_lg_l.png","chara/qk_d_man_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('男性社員');","MES('なあ、聞いたか。編集長、朝からずっとゲラ\nを睨んでるらしいぞ。');","KWA();","NAM('女性社員');","MES('例の持ち回りのコラムでしょ？\u3000なんでも、\n見出しがどうとかで……。');","KWA();","NAM('女性社員');","MES('$LASTNAMEさん、あなたが担当の回よね？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……は、はい。');","KWA();","EEN('label12');"] ]]
function story_1100040019()
	setupResource(a)
	startScript(b)
end
story_1100040019()
