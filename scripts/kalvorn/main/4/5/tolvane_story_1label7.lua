local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg","chara/qk_01e_sup.png","chara/qk_01_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('顔が青い。そこに座っておれ。水を持ってく\nる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大丈夫です。もう、治まりましたから。');","KWA();","NAM('カルヴォルン');","MES('治まったかどうかは、俺が決める。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こんな時まで、命令なんだから……)');","KWA();","NAM('$OWNER');","NAR('それでも、私の肩を支える手は、少しも離れ\nようとしなかった。');","KWA();","EEN('label8');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
