local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s013_t1.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('少し歩き疲れましたね。あそこのカフェで休\nみませんか？');","KWA();","NAM('カルヴォルン');","MES('かふぇ……茶店のことか。よかろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('甘いものもありますよ。');","KWA();","EEN('label17');"] ]]
function story_3300400010001()
	setupResource(a)
	startScript(b)
end
story_3300400010001()
