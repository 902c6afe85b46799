local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_00_e1_3.jpg"],"sounds":["sound/qk_04_00_08.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('お待ちなさい。あなたには、まだ伺わねばな\nらぬことが山ほどあります。');","KWA();","NAM('タムリゼル');","MES('私と来ていただきましょう。何者なのか、す\nべて話していただきますよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ど、どうしよう……誰に返事をしたらいい\nの？)');","KWA();","STO('0');","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
