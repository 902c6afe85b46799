local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_02ba_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('戦の前の晩も、若いやつらをこうして笑わせ\nた。笑えるやつは、しぶとく生き残る。');","KWA();","NAM('セスマイア');","MES('だから笑ってろよ。つらいときほどな。\n$FIRSTNAMEちゃんの笑った顔、俺は好きだぜ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","EEN('label7');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
