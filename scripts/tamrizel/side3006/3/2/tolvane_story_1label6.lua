local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('慌てずに。……失礼。');","KWA();","NAM('タムリゼル');","MES('こう持つのです。');","KWA();","NAM('タムリゼル');","MES('手首を柔らかく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(て、手が……)');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんの大きな手が、刷毛を握る私\nの手を包み込んでいた。');","KWA();","NAM('タムリゼル');","MES('……わかりますか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい……。');","KWA();","EEN('label7');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()
