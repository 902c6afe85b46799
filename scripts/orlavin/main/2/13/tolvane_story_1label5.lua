local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、笑いをこらえているのが顔に出て\nいるよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ご、ごめんなさい。つい想像してしまって。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、素敵な関係ですね。');","KWA();","EEN('label6');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
