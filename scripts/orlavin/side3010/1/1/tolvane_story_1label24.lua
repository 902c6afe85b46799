local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":["sound/qk_03_3130_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('でも、謝るのは違うかな。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAME。僕は今、嫌だったとは少しも思っ\nていないんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……本当に、ですか？');","KWA();","STO('0');","EEN('label25');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
