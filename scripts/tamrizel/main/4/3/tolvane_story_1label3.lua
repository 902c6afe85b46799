local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('私の話したことに、誤りがありましたか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('違います。でも、どの資料にも載っていない\nことだから、裏付けがないって。');","KWA();","NAM('タムリゼル');","MES('裏付け、ですか。');","KWA();","EEN('label4');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
