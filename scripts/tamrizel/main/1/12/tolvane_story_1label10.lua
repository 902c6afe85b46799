local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……一度も目を離しませんでしたが、怪しい\n手つきはなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('当たり前です。毒なんて、どこの家にもあり\nませんよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、あとは仕上げをするだけです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ちょっと待っていてくださいね。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
