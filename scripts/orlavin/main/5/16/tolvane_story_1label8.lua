local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg","chara/qk_03ba_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('まぶしい……！');","KWA();","NAM('オルラヴィン');","MES('ごめんね。でも、いい写真が撮れたよ。');","KWA();","NAM('オルラヴィン');","MES('もう一枚。今度は、笑って。');","KWA();","EEN('label9');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
