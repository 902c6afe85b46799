local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_01e_sup.png","chara/qk_01_f1_sup.png"],"sounds":["sound/qk_01_1000_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('……目が冴えてな。横になっていても、少し\nも眠りが来ぬのだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('眠れないって……それで、どうして私の部屋\nに来るんですか。');","KWA();","NAM('カルヴォルン');","MES('知らぬ。気づいたら、ここにいた。');","KWA();","STO('0');","EEN('label17');"] ]]
function story_3300100010001()
	setupResource(a)
	startScript(b)
end
story_3300100010001()
