local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_04e_lg_m.png","chara/qk_04_f4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('まだ何か？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もしかして……毒が入っていると思ってるん\nですか？');","KWA();","NAM('タムリゼル');","MES('見知らぬ者の出す食べ物を、易々と口にはで\nきません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だったら、私が作るところをそばで見ていて\nください。');","KWA();","NAM('タムリゼル');","MES('……よいでしょう。この目で確かめさせてい\nただきます。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
