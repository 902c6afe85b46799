local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('この花が咲くのを、ずっと待っていたんだ。\n$FIRSTNAMEに、一番に見せたくて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。大切にしますね。');","KWA();","NAM('オルラヴィン');","MES('よかった。君に似合うと思ってね。髪に挿し\nてもいいかい？');","KWA();","EEN('label15');"] ]]
function story_3300300010003()
	setupResource(a)
	startScript(b)
end
story_3300300010003()
