local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s139_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主、その卵はやめておきなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え？\u3000特売ですよ？');","KWA();","NAM('タムリゼル');","MES('底の一つが割れています。こちらになさい。');","KWA();","EEN('label6');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
