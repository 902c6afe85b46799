local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s139_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('かごを貸しなさい。重い物は私が持ちます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます！\u3000でも、まだ軽いで\nすよ。');","KWA();","NAM('タムリゼル');","MES('これから重くなります。');","KWA();","EEN('label5');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
