local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f4c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('本当に、誰にも会いませんね。');","KWA();","NAM('タムリゼル');","MES('申し上げたでしょう。見ているのは、月くら\nいのものだと。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('馬の背中から見る町って、全然違って見えま\nす。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いつもの道なのに、知らない町みたい。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
