local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t3.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……？\u3000電気もつけずに、\n何を……？');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAMEか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お風呂に入ろうと思ったら、真っ暗で……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('びっくりしました。');","KWA();","EEN('label9');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
