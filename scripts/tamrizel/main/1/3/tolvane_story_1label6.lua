local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('お気遣いは無用。嘆いても城は戻りません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(平気な顔をしてるけど、本当は……)');","KWA();","NAM('タムリゼル');","MES('それより、考えるべきはこの先のことです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これから、ですか？');","KWA();","EEN('label7');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
