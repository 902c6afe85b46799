local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04ab_up.png","chara/qk_04_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……あなたが、この屋敷の主だと言うのです\nか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、そうです。とにかく中へどうぞ。このま\nまだと風邪をひきますよ。');","KWA();","NAM('タムリゼル');","MES('得体の知れぬ方の住まいに、易々と踏み入る\nとお思いですか。');","KWA();","EEN('label2');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
