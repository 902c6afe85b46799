local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ごめんね。城にいた頃は、畑をよく手伝って\nいたから、つい張り切ってしまった。');","KWA();","NAM('オルラヴィン');","MES('君に、何かお礼がしたかったんだ。泊めても\nらっているのに、何も返せていないから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お礼、ですか……。');","KWA();","EEN('label3');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
