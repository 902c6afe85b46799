local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主と私で、朝から作りました。よく味わっ\nて召し上がってください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、すごく頑張ってくれたんで\nすよ。');","KWA();","NAM('タムリゼル');","MES('私は、手を貸したまでです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、開けますね。');","KWA();","EEN('label6');"] ]]
function story_3300700020003()
	setupResource(a)
	startScript(b)
end
story_3300700020003()
