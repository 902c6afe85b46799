local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('おや、今度は怖い顔だね、$FIRSTNAME。悪い人\nには見えなかったよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見た目じゃわからないから怖いんです……。');","KWA();","EEN('label5');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
