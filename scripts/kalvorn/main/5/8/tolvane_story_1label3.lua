local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04ea_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あなたのことを、帰る道の道具のように申し\nました。');","KWA();","NAM('タムリゼル');","MES('許されることではありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('道具だなんて、思ってません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんは、ただ……お殿様のことが\n心配なんですよね。');","KWA();","EEN('label4');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
