local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f1c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('集まりは屋根裏で開くと、カルヴォルンが申\nしまして。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんのお部屋で？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(「俺の城」って、いつも言ってる場所だ)');","KWA();","NAM('タムリゼル');","MES('軍議には天守がふさわしい、とのことです。');","KWA();","EEN('label8');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
