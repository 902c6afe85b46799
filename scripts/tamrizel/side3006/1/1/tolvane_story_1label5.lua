local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('三倍か。ならば、俺は城をひとつ贈らねばな\nらぬな。');","KWA();","NAM('カルヴォルン');","MES('……戯れだ。そう青い顔をするな。');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME、楽しみに待っておれ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい。でも、本当に気持ちだけで十分で\nすから。');","KWA();","EEN('label6');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()
