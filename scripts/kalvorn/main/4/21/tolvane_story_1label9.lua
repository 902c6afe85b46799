local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('編集長。見出しも欄の名前も、私がつけたも\nのじゃありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも中身は全部、私が自分の言葉で書きまし\nた。それだけは、信じてください。');","KWA();","NAM('$OWNER');","NAR('編集長は何も言わないまま、じっと私を見つ\nめ返した。');","KWA();","EEN('NULL');"] ]]
function story_1100040021()
	setupResource(a)
	startScript(b)
end
story_1100040021()
