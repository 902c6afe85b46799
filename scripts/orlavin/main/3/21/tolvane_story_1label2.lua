local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct155.jpg","chara/qk_d_man4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('金髪の男');","MES('は？\u3000誰それ、彼氏？\u3000こんなとこに来るわ\nけ――');","KWA();","NAM('$OWNER');","NAR('「――ここにいるよ」と、雨の向こうから静\nかな声が返ってきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……？');","KWA();","EEN('label3');"] ]]
function story_1100030021()
	setupResource(a)
	startScript(b)
end
story_1100030021()
