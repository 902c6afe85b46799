local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('明日ばかりは、主と従を入れ替えてやろう。');","KWA();","NAM('カルヴォルン');","MES('一軍の将が家来になるのだ。ありがたく思う\nがよい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……え、えええっ！？');","KWA();","EEN('NULL');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()
