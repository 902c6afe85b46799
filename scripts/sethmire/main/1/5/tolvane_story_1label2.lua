local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s135_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('俺はこう見えても、殿の背中を預かってきた\n男だ。守るのは得意なんだぜ。');","KWA();","NAM('セスマイア');","MES('仕事のあいだも、近くで見張っててやる。だ\nから、そばにいさせてくれ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お気持ちはありがたいです。でも、職場には\n連れていけません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('会社は、関係ない人が勝手に入れる場所じゃ\nないんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それに、さっきみたいな騒ぎになったら、今\n度こそ警察沙汰ですよ。');","KWA();","EEN('label3');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
