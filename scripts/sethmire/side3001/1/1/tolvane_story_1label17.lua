local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_02e_sup.png","chara/qk_02_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('寝言もばっちり聞いたぞ。俺が、君のおかず\nを取ったんだって？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……忘れてください。お願いですから。');","KWA();","NAM('セスマイア');","MES('(怒った顔まで、かわいいとか。……まいっ\nたな)');","KWA();","NAM('$OWNER');","NAR('真っ赤になって毛布にくるまる$FIRSTNAMEちゃ\nんを見て、胸の奥がむずがゆくなった。');","KWA();","EEN('label18');"] ]]
function story_3300100010002()
	setupResource(a)
	startScript(b)
end
story_3300100010002()
