local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('$LASTNAME殿。それは、決まり文句でしょう。');","KWA();","NAM('タムリゼル');","MES('蓮司が聞きたいのは、あなたが本当に感じた\nことです。');","KWA();","EEN('label4');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
