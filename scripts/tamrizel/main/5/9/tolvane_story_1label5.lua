local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t2.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('貴様がそこまで言うとはな。');","KWA();","NAM('カルヴォルン');","MES('だが、$FIRSTNAME。お前の口から聞かせよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('総務部で、できることを全部やってみます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('会社のことを知っておけば、いつか雑誌を作\nる時にも、きっと役に立つと思うんです。');","KWA();","EEN('label6');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
