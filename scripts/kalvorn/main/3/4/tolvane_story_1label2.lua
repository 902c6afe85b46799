local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('では。四年目の嵐の夜、私は雷の落ちたばか\nりの社の境内におりました。');","KWA();","NAM('榊');","MES('もう一度揺らぎに呑まれれば、城へ戻れると\n信じていたのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('雷の落ちた場所に、わざわざ……？');","KWA();","EEN('label3');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
