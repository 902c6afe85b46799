local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02a_lg_r.png","chara/qk_02_f8_lg_r.png","chara/qk_03a_lg_l.png","chara/qk_03_f10_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('無粋で結構。お前、会う女の子みんなにそれ\nを言うだろ。');","KWA();","NAM('オルラヴィン');","MES('心外だな。僕はいつだって本気だよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どっちを信じればいいんですか……。');","KWA();","EEN('label13');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
